#include "update/InstallRepair.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/FileOps.h"
#include "platform/Process.h"

namespace selenar {

namespace fs = std::filesystem;

namespace {

// The hidden names an install gives its copies, in the order they are preferred for putting
// back: the bundle that was installed, then the update (already checked when it was copied).
constexpr std::array<const char*, 4> leftoverPurposes{"outgoing", "moving", "incoming", "partial"};

struct Leftover {
  fs::path path;
  std::size_t preference;
  qint64 processId;
};

std::optional<Leftover> asLeftover(const fs::path& item, const std::string& bundleName) {
  const std::string name = item.filename().string();
  for (std::size_t i = 0; i < leftoverPurposes.size(); ++i) {
    const std::string prefix = "." + bundleName + "." + leftoverPurposes[i] + "-";
    if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 10) continue;
    const std::string digits = name.substr(prefix.size());
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) continue;
    return Leftover{item, i, std::stoll(digits)};
  }
  return std::nullopt;
}

}  // namespace

void repairInterruptedInstall(const fs::path& installed, const std::function<bool(const fs::path&)>& verifies,
                              qint64 ownProcessId) {
  std::vector<Leftover> leftovers;
  std::error_code error;
  for (fs::directory_iterator entry(installed.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    if (auto leftover = asLeftover(entry->path(), installed.filename().string())) {
      // Another copy in the middle of its own install keeps its files.
      if (leftover->processId != ownProcessId && processExists(leftover->processId)) continue;
      leftovers.push_back(std::move(*leftover));
    }
  }
  std::sort(leftovers.begin(), leftovers.end(),
            [](const Leftover& a, const Leftover& b) { return a.preference < b.preference; });

  std::error_code ignored;
  if (fs::symlink_status(installed, ignored).type() == fs::file_type::not_found) {
    for (auto leftover = leftovers.begin(); leftover != leftovers.end(); ++leftover) {
      if (!fs::is_directory(fs::symlink_status(leftover->path, ignored)) || !verifies(leftover->path)) continue;
      try {
        FileOps::move(leftover->path, installed);
        leftovers.erase(leftover);
      } catch (const std::exception&) {
      }
      break;
    }
  }
  for (const auto& leftover : leftovers) {
    try {
      FileOps::removeAll(leftover.path);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace selenar
