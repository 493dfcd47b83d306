#pragma once

#include <filesystem>

namespace selenar {

// Starts the bundle at `bundle` half a second from now, from a detached /bin/sh in a new
// session that outlives this process. The path reaches the shell only as a positional
// argument, so no character in it can change the command. A failure to start is ignored.
void relaunch(const std::filesystem::path& bundle);

}  // namespace selenar
