#include "platform/uiprocess/HelperAboutPanel.h"

#include <QProcess>

#include <cstdio>

#include "platform/uiprocess/UiCommandLine.h"

namespace selenar {

namespace {

// How long a helper told to close (its input ended) may take before it is killed.
constexpr int closingMilliseconds = 2000;

}  // namespace

HelperAboutPanel::HelperAboutPanel(std::filesystem::path uiProgram) : uiProgram_(std::move(uiProgram)) {}

HelperAboutPanel::~HelperAboutPanel() {
  if (!isOpen()) return;
  // The end of its input closes the window; one that does not close is killed.
  child_->closeWriteChannel();
  if (!child_->waitForFinished(closingMilliseconds)) {
    child_->disconnect();  // its end is this panel's doing, nothing to report
    child_->kill();
    child_->waitForFinished(-1);
  }
}

bool HelperAboutPanel::isOpen() const { return child_ && child_->state() != QProcess::NotRunning; }

std::optional<qint64> HelperAboutPanel::processId() const {
  if (!isOpen()) return std::nullopt;
  return child_->processId();
}

void HelperAboutPanel::show(const QString& credits) {
  if (isOpen()) {
    raise();
    return;
  }
  // A new process object each time: the last one's end has been seen (and the child reaped).
  child_ = std::make_unique<QProcess>();
  QProcess* child = child_.get();
  // Its messages go where Selenar's go; its input stays a pipe of Selenar's.
  child->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(child, &QProcess::errorOccurred, child, [child](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    std::fprintf(stderr, "Selenar: could not show the About window: %s: %s\n", qPrintable(child->program()),
                 qPrintable(child->errorString()));
  });
  QObject::connect(child, &QProcess::finished, child, [child](int status, QProcess::ExitStatus how) {
    if (how == QProcess::NormalExit && status == 0) return;
    if (how == QProcess::CrashExit) {
      std::fprintf(stderr, "Selenar: the About window's %s ended abnormally\n", qPrintable(child->program()));
    } else {
      std::fprintf(stderr, "Selenar: the About window's %s exited with status %d\n", qPrintable(child->program()),
                   status);
    }
  });
  child->start(QString::fromStdString(uiProgram_.string()), aboutCommandLine(credits));
}

void HelperAboutPanel::raise() {
  if (isOpen()) child_->write("raise\n");
}

}  // namespace selenar
