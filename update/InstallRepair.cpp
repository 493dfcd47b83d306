/*
 * Clears up after installs that were cut short, both beside the installed bundle and in the
 * temporary folder, and puts a bundle back where the installed path is empty. Both entry points
 * read the process id from the end of an item's name to spare the files of other running
 * processes. They collect the paths first and delete afterwards, so a folder is not changed while
 * it is being listed, and a failed removal does not stop the rest.
 */
#include "update/InstallRepair.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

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

// The process id that ends `name` after `prefix`, if that is all there is.
std::optional<qint64> processIdAfter(const std::string& name, const std::string& prefix) {
  // At least one and at most ten characters may follow the prefix, so std::stoll below gets
  // neither an empty string nor a number too large for 64 bits.
  if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 10) return std::nullopt;
  const std::string digits = name.substr(prefix.size());
  if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
  return std::stoll(digits);
}

// For the bundle Selenar.app, ".Selenar.app.incoming-412" gives preference 2 and process id 412.
std::optional<Leftover> asLeftover(const fs::path& item, const std::string& bundleName) {
  const std::string name = item.filename().string();
  for (std::size_t i = 0; i < leftoverPurposes.size(); ++i) {
    if (const auto processId = processIdAfter(name, "." + bundleName + "." + leftoverPurposes[i] + "-")) {
      return Leftover{item, i, *processId};
    }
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

// This process's own id counts as abandoned, since ids are reused and a dead install may have had
// the same one. The repair must therefore run before this process starts an install of its own.
bool abandoned(Processes& processes, qint64 processId, qint64 ownProcessId) {
  return processId == ownProcessId || !processes.exists(processId);
}

}  // namespace

void repairInterruptedInstall(Files& files, Processes& processes, const fs::path& installed,
                              const std::function<bool(const fs::path&)>& verifies, qint64 ownProcessId) {
  std::vector<Leftover> leftovers;
  std::error_code error;
  for (fs::directory_iterator entry(installed.parent_path(), error), end; !error && entry != end; entry.increment(error)) {
    if (auto leftover = asLeftover(entry->path(), installed.filename().string())) {
      // Another copy in the middle of its own install keeps its files.
      if (!abandoned(processes, leftover->processId, ownProcessId)) continue;
      leftovers.push_back(std::move(*leftover));
    }
  }
  std::sort(leftovers.begin(), leftovers.end(),
            [](const Leftover& a, const Leftover& b) { return a.preference < b.preference; });

  std::error_code ignored;
  // symlink_status does not follow links, so even a dangling link at the installed path counts as
  // present and nothing is put back. If an install stopped between its two renames, "outgoing" is
  // tried before "incoming", and a candidate that is not a real folder or does not verify is
  // passed over.
  if (fs::symlink_status(installed, ignored).type() == fs::file_type::not_found) {
    for (auto leftover = leftovers.begin(); leftover != leftovers.end(); ++leftover) {
      if (!fs::is_directory(fs::symlink_status(leftover->path, ignored)) || !verifies(leftover->path)) continue;
      try {
        files.move(leftover->path, installed);
        // Erasing invalidates the loop's iterator, so the loop must end right after it.
        leftovers.erase(leftover);
      } catch (const std::exception&) {
      }
      break;
    }
  }
  for (const auto& leftover : leftovers) {
    try {
      files.removeAll(leftover.path);
    } catch (const std::exception&) {
    }
  }
}

void removeStaleWorkingFolders(Files& files, Processes& processes, const fs::path& temporaryFolder,
                               qint64 ownProcessId) {
  std::vector<fs::path> stale;
  std::error_code error;
  for (fs::directory_iterator entry(temporaryFolder, error), end; !error && entry != end; entry.increment(error)) {
    const auto processId = processIdAfter(entry->path().filename().string(), "Selenar-update-");
    // Unlike the repair above, this leaves the folder bearing this process's own id alone.
    if (processId && *processId != ownProcessId && !processes.exists(*processId) &&
        !holdsOnlyThePreviousVersion(entry->path())) {
      stale.push_back(entry->path());
    }
  }
  for (const auto& folder : stale) {
    try {
      files.removeAll(folder);
    } catch (const std::exception&) {
    }
  }
}

}  // namespace selenar
