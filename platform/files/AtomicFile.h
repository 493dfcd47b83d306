#pragma once

#include <filesystem>
#include <string_view>

namespace selenar {

// Writes `contents` to `file` through a temporary file beside it that is renamed into place, so a
// reader sees the old file or the new one, never half of one. Creates the folder when missing.
// Throws SystemError naming the file when anything fails.
void writeFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace selenar
