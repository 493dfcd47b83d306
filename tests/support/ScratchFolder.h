#pragma once

#include <filesystem>
#include <string>

namespace selenar::testing {

// A fresh folder under `base` (the build tree's scratch folder by default, so tests never write
// to the machine's shared temporary folder), removed with everything in it when the test ends,
// read-only folders included.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::filesystem::path& base = defaultBase());
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

  static std::filesystem::path defaultBase();

 private:
  std::filesystem::path path_;
};

// Writes `content` to `file` (its folders made as needed) and gives it `mode`; throws when it
// cannot.
void writeFile(const std::filesystem::path& file, const std::string& content,
               std::filesystem::perms mode = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                             std::filesystem::perms::group_read | std::filesystem::perms::others_read);
std::string readFile(const std::filesystem::path& file);

}  // namespace selenar::testing
