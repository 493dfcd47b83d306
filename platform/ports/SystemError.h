#pragma once

#include <cerrno>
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
  SystemError(const std::string& description, std::error_code code) : std::runtime_error(description), code_(code) {}

  // The system's own error when it gave one (no space left, read-only file system, ...).
  std::error_code code() const { return code_; }

 private:
  std::error_code code_;
};

// "<reason>: <path>", e.g. "Permission denied: /Applications/Selenar.app".
inline std::string describe(const std::error_code& error, const std::filesystem::path& path);
[[noreturn]] inline void throwSystemError(const std::error_code& error, const std::filesystem::path& path);

// The error the last failed system call left in errno.
inline std::error_code lastSystemError() { return {errno, std::generic_category()}; }

inline std::string describe(const std::error_code& error, const std::filesystem::path& path) {
  std::string text = error.message();
  if (!path.empty()) text += ": " + path.string();
  return text;
}

inline void throwSystemError(const std::error_code& error, const std::filesystem::path& path) {
  throw SystemError(describe(error, path), error);
}

}  // namespace selenar
