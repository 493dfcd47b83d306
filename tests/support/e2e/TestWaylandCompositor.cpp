/*
 * Runs a headless weston inside the test session for programs that are to use Wayland instead of
 * X. The constructor returns only when the compositor's socket exists, so addTo() can then point a
 * program at it. Weston logs the protocol traffic to a file, and requests() reads that file afresh
 * on each call to tell a test what clients have asked for. The test session has to outlive this
 * object, as the socket and the log lie in its runtime folder.
 */
#include "tests/support/e2e/TestWaylandCompositor.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUuid>

#include <stdexcept>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

bool westonAvailable() { return !QStandardPaths::findExecutable("weston").isEmpty(); }

// The random part, 12 hex digits of a UUID, keeps compositors sharing a runtime folder apart. The
// log's path is built from socketName_, which therefore has to be initialised first.
TestWaylandCompositor::TestWaylandCompositor(const TestSession& session)
    : socketName_("selenar-test-" + QUuid::createUuid().toString(QUuid::Id128).left(12)),
      logFile_(session.runtimeDir() + "/" + socketName_ + ".log") {
  if (!westonAvailable()) throw std::runtime_error("weston is not installed");
  QProcessEnvironment environment;
  environment.insert("PATH", qEnvironmentVariable("PATH", "/usr/bin:/bin"));
  environment.insert("HOME", session.home());
  environment.insert("XDG_RUNTIME_DIR", session.runtimeDir());
  // No config file, no idle blanking; "proto" logs every client's requests and events.
  weston_ = startChild("weston",
                       {"--backend=headless-backend.so", "--socket=" + socketName_, "--idle-time=0", "--no-config",
                        "--width=1024", "--height=768", "--logger-scopes=proto", "--log=" + logFile_},
                       environment, QProcess::SeparateChannels);
  const QString socket = session.runtimeDir() + "/" + socketName_;
  // The wait ends on the socket or on weston's exit, so a failed start is reported without waiting
  // ten seconds. The state is checked again because an exit also counts as a finished wait.
  if (!waitUntil([&] { return QFileInfo(socket).exists() || weston_->state() == QProcess::NotRunning; }, 10s) ||
      weston_->state() == QProcess::NotRunning) {
    // Standard error can be read here because weston was started with separate channels.
    const QString output = QString::fromLocal8Bit(weston_->readAllStandardError());
    throw std::runtime_error("weston did not start: " + output.trimmed().toStdString());
  }
}

TestWaylandCompositor::~TestWaylandCompositor() {
  // Stopped before the log is removed, since weston writes to it while it runs.
  if (weston_) stopChild(*weston_);
  QFile::remove(logFile_);
}

void TestWaylandCompositor::addTo(AppOptions& options) const {
  // With no X display in its environment, the program cannot quietly end up on the session's Xvfb.
  options.unsetEnvironment << "DISPLAY";
  options.extraEnvironment.insert("WAYLAND_DISPLAY", socketName_);
  options.extraEnvironment.insert("QT_QPA_PLATFORM", "wayland");
  // Weston leaves decorations to the client; Qt's decoration plugin, unloaded at exit, leaves
  // a leak the sanitizer build cannot even name; the alert is a fixed-size toplevel either way.
  options.extraEnvironment.insert("QT_WAYLAND_DISABLE_WINDOWDECORATION", "1");
  // Read by the sanitizer build only.
  options.extraEnvironment.insert("LSAN_OPTIONS", "suppressions=" SELENAR_WAYLAND_LSAN_SUPPRESSIONS);
}

QStringList TestWaylandCompositor::requests() const {
  QFile log(logFile_);
  QStringList found;
  // A log that cannot be opened gives an empty list, the same result as no requests yet.
  if (!log.open(QIODevice::ReadOnly)) return found;
  while (!log.atEnd()) {
    const QString line = QString::fromUtf8(log.readLine()).trimmed();
    const auto at = line.indexOf(" rq ");
    if (line.contains("[proto]") && at >= 0) found << line.mid(at + 4);
  }
  return found;
}

}  // namespace selenar::e2e
