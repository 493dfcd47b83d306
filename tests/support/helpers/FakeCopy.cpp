// Stands in for a running copy of the application in the running-copies tests.
//   fake_copy claim NAME quit|ignore|default   queue for NAME on the session bus, then idle
//   fake_copy idle                             idle without any bus name (same program name)
//   fake_copy launch [IDENTIFIER]              run the launch step, print its outcome, then idle
// Run from a bundle layout (Selenar.app/Contents/Linux/Selenar) it counts as a copy of that bundle.
//   fake_copy log REASON                       write the Launch at Login failure line
// Idling lasts until standard input closes. On SIGTERM, "quit" prints "quitting" and exits 0.
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnection>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "platform/session/RunningCopies.h"
#include "platform/session/SystemLog.h"

namespace {

void quitOnTerm(int) {
  constexpr char text[] = "quitting\n";
  [[maybe_unused]] const auto written = ::write(1, text, sizeof text - 1);
  ::_exit(0);
}

void setTermBehaviour(const std::string& behaviour) {
  if (behaviour == "quit") std::signal(SIGTERM, quitOnTerm);
  if (behaviour == "ignore") std::signal(SIGTERM, SIG_IGN);
}

int idle() {
  char buffer[64];
  while (::read(0, buffer, sizeof buffer) > 0) {}
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "log" && argc == 3) {
    selenar::logLaunchAtLoginFailure(argv[2]);
    return 0;
  }
  if (mode == "idle") {
    std::printf("ready %d\n", ::getpid());
    std::fflush(stdout);
    return idle();
  }
  if (mode == "claim" && argc == 4) {
    setTermBehaviour(argv[3]);
    selenar::RunningCopies copies(QDBusConnection::sessionBus(), QString::fromUtf8(argv[2]), "");
    if (!copies.claim()) return 2;
    std::printf("ready %d %s\n", ::getpid(), qPrintable(QDBusConnection::sessionBus().baseService()));
    std::fflush(stdout);
    return idle();
  }
  if (mode == "launch") {
    std::signal(SIGTERM, quitOnTerm);
    const auto identifier = argc > 2 ? std::optional<std::string>(argv[2]) : std::nullopt;
    const auto outcome = selenar::terminateOtherInstances(identifier);
    std::printf("skipped=%d asked=%zu forced=%zu slices=%d\n", outcome.skipped ? 1 : 0, outcome.askedToQuit.size(),
                outcome.forced.size(), outcome.waitSlices);
    std::fflush(stdout);
    return idle();
  }
  std::fprintf(stderr, "usage: fake_copy claim NAME quit|ignore|default | idle | launch [ID] | log REASON\n");
  return 64;
}
