#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/files/SystemFiles.h"
#include "platform/ports/SystemError.h"

namespace selenar::testing {

// The real file operations, any of which a test can make fail: a `…Fails` function that gives
// an error for the arguments makes that call throw it instead of running.
class FailingFiles : public SystemFiles {
 public:
  using Failure =
      std::function<std::optional<SystemError>(const std::filesystem::path& from, const std::filesystem::path& to)>;
  Failure copyTreeFails;
  Failure moveFails;
  // As on a file system or kernel without RENAME_EXCHANGE.
  bool cannotExchange = false;

  void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) override {
    failIf(copyTreeFails, from, to);
    SystemFiles::copyTree(from, to);
  }
  void move(const std::filesystem::path& from, const std::filesystem::path& to) override {
    failIf(moveFails, from, to);
    SystemFiles::move(from, to);
  }
  bool exchange(const std::filesystem::path& first, const std::filesystem::path& second) override {
    return !cannotExchange && SystemFiles::exchange(first, second);
  }

 private:
  static void failIf(const Failure& fails, const std::filesystem::path& from, const std::filesystem::path& to) {
    if (!fails) return;
    if (auto error = fails(from, to)) throw *error;
  }
};

}  // namespace selenar::testing
