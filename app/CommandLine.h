#pragma once

#include <optional>

namespace selenar {

// The command-line view (--print, --json, --icon, --help). Returns the exit status when the
// arguments ask for it, nullopt when there are none and the menu-bar app should start.
std::optional<int> runCommandLine(int argc, char** argv);

}  // namespace selenar
