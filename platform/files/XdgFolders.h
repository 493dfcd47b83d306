#pragma once

#include <filesystem>

namespace selenar::XdgFolders {

// The XDG base directories of this user. A variable counts only when it holds an absolute path
// (the base-directory rules call a relative one invalid; it would land in the working folder);
// otherwise the folder below the home folder that the rules name. Empty when neither gives one,
// and then nothing may be written under it.
std::filesystem::path configHome();  // $XDG_CONFIG_HOME, else ~/.config
std::filesystem::path dataHome();    // $XDG_DATA_HOME, else ~/.local/share
std::filesystem::path cacheHome();   // $XDG_CACHE_HOME, else ~/.cache

// $XDG_RUNTIME_DIR when absolute; the rules give it no default, so empty otherwise.
std::filesystem::path runtimeDir();

}  // namespace selenar::XdgFolders
