#pragma once

#include <filesystem>

namespace selenar {

// True when a folder itself is at `path`: not a link to one, not a file.
bool isRealDirectory(const std::filesystem::path& path);

// Creates the folder and any missing parents (an existing folder is fine); throws SystemError
// with the system's reason and the path otherwise.
void createDirectories(const std::filesystem::path& path);

}  // namespace selenar
