/*
 * Tests for and creates folders through error_code overloads, so a failed status query answers
 * false while a failed creation throws with the path.
 */
#include "platform/files/Directory.h"

#include <system_error>

#include "platform/ports/SystemError.h"

namespace selenar {

bool isRealDirectory(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::directory;
}

void createDirectories(const std::filesystem::path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (error) throwSystemError(error, path);
}

}  // namespace selenar
