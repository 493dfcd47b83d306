#pragma once

#include <cstddef>
#include <filesystem>

namespace selenar {

// The user's settings file: $XDG_CONFIG_HOME/Selenar/Selenar.conf (~/.config when unset); empty
// when there is no home folder to put it in.
std::filesystem::path defaultSettingsFile();

// A settings file larger than this, or anything at its path that is not a regular file, is never
// read (a FIFO would block the reader): it reads as an empty store.
inline constexpr std::size_t maximumSettingsFileSize = 1 << 20;

}  // namespace selenar
