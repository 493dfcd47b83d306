#pragma once

#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace selenar::test {

// A throwaway HOME with its XDG folders (XDG_RUNTIME_DIR private, 0700); restores nothing,
// since every test runs in a process of its own or on top of the previous one's folders.
class ThrowawayHome {
 public:
  ThrowawayHome();
  std::filesystem::path root() const;
  std::filesystem::path runtimeFolder() const { return root() / "run"; }
  std::filesystem::path settingsFile() const { return root() / "config" / "Selenar" / "Selenar.conf"; }

 private:
  QTemporaryDir folder_;
};

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);

}  // namespace selenar::test
