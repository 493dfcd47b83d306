/*
 * Builds the readable text for a failure: the error's own message, then a colon and the path when
 * one is given.
 */
#include "platform/SystemError.h"

namespace selenar {

std::string describe(const std::error_code& error, const std::filesystem::path& path) {
  std::string text = error.message();
  if (!path.empty()) text += ": " + path.string();
  return text;
}

void throwSystemError(const std::error_code& error, const std::filesystem::path& path) {
  throw SystemError(describe(error, path), error);
}

}  // namespace selenar
