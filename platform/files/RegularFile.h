#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>
#include <variant>

namespace selenar {

// Files the program reads are opened without blocking (a FIFO or a device at the path cannot
// stall the event loop) and only read when they are regular files of a bounded size.

// The error for something at the path that is not a regular file ("Not a regular file").
std::error_code notRegularFileError();

// Why `file` cannot be read as a regular file of at most `limit` bytes (symbolic links followed):
// the open's errno (no such file, permission denied, ...), is_a_directory, notRegularFileError()
// or file_too_large. An empty error_code when it can.
std::error_code regularFileProblem(const std::filesystem::path& file, std::size_t limit);

// The whole content of `file`, or the reason as above.
std::variant<std::string, std::error_code> readRegularFile(const std::filesystem::path& file, std::size_t limit);

}  // namespace selenar
