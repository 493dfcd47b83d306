#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/ports/BundleInfo.h"
#include "platform/ports/ZipEntry.h"

namespace selenar {

// The file operations the installer and the relocation make. Every one throws SystemError
// naming the path and the system's reason, except where it says otherwise.
class Files {
 public:
  virtual ~Files() = default;

  // Removes the item with everything inside it; a symlink goes itself, never followed. Nothing
  // there is not an error.
  virtual void removeAll(const std::filesystem::path& path) = 0;
  // Copies the tree at `from` to `to` (which must not exist), modes and links kept exactly.
  virtual void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Moves `from` to `to` (which must not exist), also across file systems.
  virtual void move(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  // Swaps the two items in one atomic step; false, changing nothing, where the file system or
  // kernel cannot.
  virtual bool exchange(const std::filesystem::path& first, const std::filesystem::path& second) = 0;
  // Moves the item to the Trash; false when that failed.
  virtual bool moveToTrash(const std::filesystem::path& path) = 0;
  // Removes the marks of where a download came from, inside `root` too; best effort, never throws.
  virtual void clearDownloadOrigin(const std::filesystem::path& root) = 0;
  // Creates the folder and any missing parents; an existing folder is fine.
  virtual void createDirectories(const std::filesystem::path& path) = 0;
  // True when a folder itself is at `path`: not a link to one, not a file. Never throws.
  virtual bool isRealDirectory(const std::filesystem::path& path) = 0;
  // The facts of the bundle at `bundle` from its Info.plist; none when it has no readable one.
  virtual std::optional<BundleInfo> readBundle(const std::filesystem::path& bundle) = 0;
  // The listing of the zip archive `file` without writing anything, stopping after `maxEntries`
  // entries (the listing then has one more); none when it is not a zip that can be read.
  virtual std::optional<std::vector<ZipEntry>> readZipListing(const std::filesystem::path& file,
                                                              std::size_t maxEntries) = 0;
};

}  // namespace selenar
