#pragma once

#include <optional>

#include "app/TestHooks.h"
#include "platform/ports/BundleInfo.h"

namespace selenar {

// Who started this process: the user (a menu, a terminal, a relaunch) or the session at login,
// through the autostart entry.
enum class StartedBy { user, login };

// Runs the status-area application from `bundle` (none: from a build tree) until it quits;
// returns the process's exit status. Chooses every adapter the application reaches the world
// through, the ones `hooks` select included.
int runStatusAreaApp(int argc, char** argv, const std::optional<BundleInfo>& bundle, const TestHooks& hooks,
                     StartedBy startedBy);

}  // namespace selenar
