#pragma once

#include <functional>
#include <string_view>

#include "install/Translocation.h"
#include "platform/ports/CommandLinks.h"

namespace selenar::CommandsOnPath {

// The commands and the bundle program each starts: `selenar` the status-area program and its
// command line, `selenar-cli` the lean command line.
struct Command {
  std::string_view name;
  std::string_view program;  // in the bundle's Contents/Linux/
};
inline constexpr Command commands[] = {{"selenar", "Selenar"}, {"selenar-cli", "selenar-cli"}};

// Keeps `selenar` and `selenar-cli` on the user's PATH as the application menu's entry is kept:
// - a copy in an Applications folder points the links at itself, when missing or pointing
//   elsewhere;
// - a package-owned copy leaves the commands to its package's /usr/bin, but removes links that
//   start a program no longer there (they would come first on PATH and fail);
// - any other copy rewrites only a link whose program no longer exists.
// Whatever stands at a command's name that is not Selenar's link is never touched. A failure is
// passed to `reportFailure` with its reason; it never stops the launch.
void keepLinks(const Translocation::Environment& env, bool packageOwned, const CommandLinks& links,
               const std::function<void(std::string_view reason)>& reportFailure);

}  // namespace selenar::CommandsOnPath
