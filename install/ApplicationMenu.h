#pragma once

#include <functional>
#include <string_view>

#include "install/Translocation.h"
#include "platform/ports/AppMenuEntry.h"

namespace selenar::ApplicationMenu {

// Keeps the application menu able to start Selenar again after it quits:
// - a copy in an Applications folder makes the entry and icon its own;
// - a package-owned copy leaves the menu to its package, but removes a user entry of its
//   identifier that starts a program no longer there (it would hide the package's entry);
// - any other copy rewrites only an entry whose program no longer exists.
// A failure is passed to `reportFailure` with its reason; it never stops the launch.
void keepEntry(const Translocation::Environment& env, bool packageOwned, const AppMenuEntry& entry,
               const std::function<void(std::string_view reason)>& reportFailure);

}  // namespace selenar::ApplicationMenu
