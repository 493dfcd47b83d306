#include <cstdio>
#include <cstdlib>

#include "app/CommandLine.h"
#include "app/StatusAreaApp.h"
#include "platform/tray/GraphicalSession.h"
#include "platform/time/UserLocale.h"

int main(int argc, char** argv) {
  selenar::prepareSystemTimeZone();
  // The command-line views need no display.
  if (const auto status = selenar::runCommandLine(argc, argv)) return *status;

  const selenar::DisplayChoice display = selenar::chooseDisplay(selenar::probeGraphicalSession());
  if (display.failure) {
    std::fprintf(stderr, "%s\n", display.failure->c_str());
    return 1;
  }
  if (display.qpaPlatform) ::setenv("QT_QPA_PLATFORM", display.qpaPlatform->c_str(), 1);
  return selenar::runStatusAreaApp(argc, argv);
}
