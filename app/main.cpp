/*
 * Tries the arguments as a command-line view first and becomes the status-area program only when
 * that yields no exit status. The order matters: the time zone is prepared before anything else
 * runs, and the display is probed only once a tray is wanted, so printing works without one. A
 * display failure ends the process with status 1.
 */
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/IconCommand.h"
#include "app/StatusAreaApp.h"
#include "app/TestHooks.h"
#include "platform/files/Bundle.h"
#include "platform/settings/IniSettings.h"
#include "platform/time/SystemClock.h"
#include "platform/time/UserLocale.h"
#include "platform/tray/GraphicalSession.h"

// The one place that reads the process's surroundings (its bundle, the clock, the test hooks);
// everything below gets them as arguments.
int main(int argc, char** argv) {
  selenar::prepareSystemTimeZone();
  const std::optional<selenar::BundleInfo> bundle = selenar::mainBundle();
  // The command-line views need no display.
  if (const auto status = selenar::runCommandLine(argc, argv, selenar::SystemClock(), selenar::IniSettings(), bundle,
                                                  selenar::writeIconCommand)) {
    return *status;
  }

  const selenar::DisplayChoice display = selenar::chooseDisplay(selenar::probeGraphicalSession(),
                                                                argc > 0 ? argv[0] : "selenar");
  if (display.failure) {
    std::fprintf(stderr, "%s\n", display.failure->c_str());
    return 1;
  }
  // Qt reads this variable when its application object is constructed, so it must be set before
  // runStatusAreaApp; the 1 replaces a value already in the environment.
  if (display.qpaPlatform) ::setenv("QT_QPA_PLATFORM", display.qpaPlatform->c_str(), 1);
  const selenar::TestHooks hooks = selenar::readTestHooks([](const char* name) { return std::getenv(name); });
  const auto startedBy = selenar::startsAtLogin(std::vector<std::string_view>(argv + 1, argv + argc))
                             ? selenar::StartedBy::login
                             : selenar::StartedBy::user;
  return selenar::runStatusAreaApp(argc, argv, bundle, hooks, startedBy);
}
