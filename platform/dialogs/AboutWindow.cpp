#include "platform/dialogs/AboutWindow.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <variant>

#include "platform/dialogs/AboutDialog.h"
#include "platform/files/Bundle.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/uiprocess/UiCommandLine.h"

namespace selenar {

namespace {

// This process has the About window alone, and the window raises itself when shown.
class AboutWindowOnly final : public ApplicationControl {
 public:
  void activate() override {}
  void terminate() override { QCoreApplication::quit(); }
};

// The lines Selenar writes on standard input: "raise" brings the window to the front; the end of
// the input (Selenar quit or is gone) closes it.
class Requests {
 public:
  Requests(std::function<void()> raise, std::function<void()> end)
      : raise_(std::move(raise)), end_(std::move(end)), notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readSome(); });
  }

 private:
  void readSome() {
    std::array<char, 512> buffer;
    const ssize_t count = ::read(STDIN_FILENO, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) return;
    if (count <= 0) {
      notifier_.setEnabled(false);
      end_();
      return;
    }
    pending_.append(buffer.data(), static_cast<std::size_t>(count));
    for (auto newline = pending_.find('\n'); newline != std::string::npos; newline = pending_.find('\n')) {
      const std::string line = pending_.substr(0, newline);
      pending_.erase(0, newline + 1);
      if (line == "raise") {
        raise_();
      } else {
        std::fprintf(stderr, "selenar-ui about: ignoring the request \"%s\"\n", line.c_str());
      }
    }
  }

  std::function<void()> raise_;
  std::function<void()> end_;
  QSocketNotifier notifier_;
  std::string pending_;
};

}  // namespace

int runAboutWindow(const QStringList& arguments) {
  const auto parsed = parseAboutArguments(arguments);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "selenar-ui about: %s\n", error->c_str());
    return 2;
  }
  const auto bundle = mainBundle();
  QApplication::setWindowIcon(AboutDialog::icon(bundle));
  AboutWindowOnly application;
  AboutDialog about(application, bundle);
  about.show(std::get<QString>(parsed));
  QDialog* window = about.dialog();
  // Closed by the user or because Selenar is gone: either way the process is done.
  QObject::connect(window, &QDialog::finished, QCoreApplication::instance(), &QCoreApplication::quit,
                   Qt::QueuedConnection);
  Requests requests(
      [window] {
        window->raise();
        window->activateWindow();
      },
      [window] { window->reject(); });
  QApplication::exec();
  return 0;
}

}  // namespace selenar
