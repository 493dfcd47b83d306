#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace selenar::testing {

// A fresh folder under `base`, removed with everything in it when the test ends.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& base = SELENAR_TEST_SCRATCH);
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& relative) const { return path_ / relative; }

 private:
  std::filesystem::path path_;
};

void writeFile(const std::filesystem::path& file, const std::string& content, std::filesystem::perms mode);
std::string readFile(const std::filesystem::path& file);
void setMode(const std::filesystem::path& path, std::filesystem::perms mode);

// A small bundle that holds every kind of entry a copy can get wrong: an executable, a
// private file, a setuid file, a world-writable folder, a read-only folder, and relative,
// absolute, dangling and folder symlinks.
void makeSampleBundle(const std::filesystem::path& bundle, const std::string& marker = "v1");

// Every entry below `root` (not followed into links) as "type mode [target|content]".
std::map<std::string, std::string> snapshot(const std::filesystem::path& root);

// Polls `done` until it is true or `timeout` has passed; returns its last answer.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(10));

}  // namespace selenar::testing
