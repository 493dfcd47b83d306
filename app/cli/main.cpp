#include <optional>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"
#include "app/cli/ForwardToSelenar.h"
#include "platform/settings/ReadOnlyIniSettings.h"
#include "platform/time/SystemClock.h"
#include "platform/time/UserLocale.h"

// selenar-cli: --print and --json with ICU and the C++ library only (no Qt), for status bars that
// run them every few seconds. Any other command line (help, version, --icon, mistakes) goes to
// Selenar beside it, so both programs answer every command line alike.
int main(int argc, char** argv) {
  if (argc <= 1 || !selenar::asksForTextView(std::vector<std::string_view>(argv + 1, argv + argc))) {
    selenar::forwardToSelenar(argv);
  }
  // Without Selenar beside it, it answers what it can itself; --version then names the version
  // this program was built as.
  selenar::prepareSystemTimeZone();
  const selenar::ReadOnlyIniSettings settings;
  return selenar::runCommandLine(argc, argv, selenar::SystemClock(), settings, std::nullopt).value_or(2);
}
