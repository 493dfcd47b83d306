#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace selenar {

// A failure the operating system reported (a file operation, starting a process, a transfer).
// what() is the readable description shown to the user, path included where there is one.
class SystemError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// "<reason>: <path>", e.g. "Permission denied: /Applications/Selenar.app".
std::string describe(const std::error_code& error, const std::filesystem::path& path);
[[noreturn]] void throwSystemError(const std::error_code& error, const std::filesystem::path& path);

}  // namespace selenar
