#pragma once

#include <filesystem>

namespace selenar {

// The user's private temporary folder: $XDG_RUNTIME_DIR when set, else a 0700 folder
// $XDG_CACHE_HOME/Selenar/tmp (~/.cache when unset). Never a shared /tmp path that another
// account could have created first. Throws SystemError when it cannot be made private.
std::filesystem::path privateTempFolder();

}  // namespace selenar
