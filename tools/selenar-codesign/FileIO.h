#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace selenar::codesign {

// Reads a regular file of at most `limit` bytes, never through a link. Throws CodesignError
// with the reason and the path.
std::string readRegularFile(const std::filesystem::path& file, std::size_t limit);

// Writes a new file (never replacing anything, never through a link) with exactly `mode`.
void writeNewFile(const std::filesystem::path& file, std::string_view bytes, unsigned mode);

// "<the system's reason>: <path>" for an errno value.
std::string describeErrno(int error, const std::filesystem::path& path);

}  // namespace selenar::codesign
