#pragma once

#include <filesystem>

namespace selenar {

// The user's private temporary folder: $XDG_RUNTIME_DIR when set, else a 0700 folder
// $XDG_CACHE_HOME/Selenar/tmp (~/.cache when unset), made as needed. Never a shared /tmp path
// that another account could have created first: every folder on the way is opened without
// following a link and must belong to this account or root and be writable by no one else
// (unless sticky, as /tmp is), and the folder itself must be this account's alone. Only a
// folder made here has its mode set. Throws SystemError when neither candidate is private.
std::filesystem::path privateTempFolder();

}  // namespace selenar
