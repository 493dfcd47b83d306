#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace selenar {

// A working name beside `path` that file managers hide: ".<name>.<purpose>" in the same folder.
// Callers put what makes it theirs alone into `purpose` (their process id), so that a second
// copy of the program never picks the same name. Shared by the file adapter and the installer,
// which both stage items next to where they end up.
inline std::filesystem::path hiddenSibling(const std::filesystem::path& path, std::string_view purpose) {
  std::string name = ".";
  name += path.filename().string();
  name += '.';
  name += purpose;
  return path.parent_path() / name;
}

}  // namespace selenar
