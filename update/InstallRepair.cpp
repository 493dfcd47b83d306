#include "update/InstallRepair.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/ports/HiddenSibling.h"

namespace selenar {

namespace fs = std::filesystem;

namespace {

struct Leftover {
  fs::path path;
  std::size_t preference;          // of the outermost purpose, in stagingPurposes
  std::vector<qint64> processIds;  // of every layer of the name
};

bool allDigits(std::string_view text) {
  return !text.empty() && text.size() <= 10 &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process id that ends `name` after `prefix`, if that is all there is.
std::optional<qint64> processIdAfter(const std::string& name, const std::string& prefix) {
  if (!name.starts_with(prefix) || !allDigits(std::string_view(name).substr(prefix.size()))) return std::nullopt;
  return std::stoll(name.substr(prefix.size()));
}

// `name` as a hidden copy of `bundleName` (".<bundle>.<purpose>-<pid>"), or of such a copy,
// however deep: every layer must be one of the purposes an install stages with.
std::optional<Leftover> asLeftover(const fs::path& item, const std::string& bundleName) {
  std::string name = item.filename().string();
  std::optional<Leftover> found;
  while (name.starts_with('.')) {
    const auto dash = name.rfind('-');
    if (dash == std::string::npos || !allDigits(std::string_view(name).substr(dash + 1))) return std::nullopt;
    const auto dot = name.rfind('.', dash);
    if (dot == std::string::npos || dot == 0) return std::nullopt;
    const std::string_view purpose = std::string_view(name).substr(dot + 1, dash - dot - 1);
    const auto known = std::find(stagingPurposes.begin(), stagingPurposes.end(), purpose);
    if (known == stagingPurposes.end()) return std::nullopt;
    if (!found) found = Leftover{item, static_cast<std::size_t>(known - stagingPurposes.begin()), {}};
    found->processIds.push_back(std::stoll(name.substr(dash + 1)));
    name = name.substr(1, dot - 1);
    if (name == bundleName) return found;
  }
  return std::nullopt;
}

// What a finished install leaves: only the previous version, kept for the user.
bool holdsOnlyThePreviousVersion(const fs::path& folder) {
  std::error_code error;
  fs::directory_iterator entry(folder, error), end;
  if (error || entry == end || entry->path().filename() != "Selenar-old.app") return false;
  // A failed increment also yields the end iterator, so the error is tested after it; otherwise a
  // read failure would look like a folder with one item.
  return entry.increment(error) == end && !error;
}

// No process that made a layer of the name still runs, this one aside.
bool abandoned(Processes& processes, const std::vector<qint64>& processIds, qint64 ownProcessId) {
  return std::all_of(processIds.begin(), processIds.end(),
                     [&](qint64 processId) { return processId == ownProcessId || !processes.exists(processId); });
}

}  // namespace

void repairInterruptedInstall(Files& files, Processes& processes, const fs::path& installed,
                              const std::function<bool(const fs::path&)>& verifies, qint64 ownProcessId) {
  std::vector<Leftover> leftovers;
  std::error_code error;
  for (fs::directory_iterator entry(installed.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (auto leftover = asLeftover(entry->path(), installed.filename().string())) {
      // Another copy in the middle of its own install keeps its files.
      if (!abandoned(processes, leftover->processIds, ownProcessId)) continue;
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
        files.move(leftover->path, installed);
        leftovers.erase(leftover);
      } catch (const std::exception&) {}
      break;
    }
  }
  for (const auto& leftover : leftovers) {
    try {
      files.removeAll(leftover.path);
    } catch (const std::exception&) {}
  }
}

void removeStaleWorkingFolders(Files& files, Processes& processes, const fs::path& temporaryFolder,
                               qint64 ownProcessId) {
  std::vector<fs::path> stale;
  std::error_code error;
  for (fs::directory_iterator entry(temporaryFolder, error), end; !error && entry != end; entry.increment(error)) {
    const auto processId = processIdAfter(entry->path().filename().string(), "Selenar-update-");
    if (processId && *processId != ownProcessId && !processes.exists(*processId) &&
        !holdsOnlyThePreviousVersion(entry->path())) {
      stale.push_back(entry->path());
    }
  }
  for (const auto& folder : stale) {
    try {
      files.removeAll(folder);
    } catch (const std::exception&) {}
  }
}

}  // namespace selenar
