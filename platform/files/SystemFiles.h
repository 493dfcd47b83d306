/*
 * Declares the Files implementation that works on real file systems. It adds no data members, so
 * its methods need no particular order among themselves.
 */
#pragma once

#include "platform/ports/Files.h"

namespace selenar {

// The file operations on this machine's file systems (FileOps, Directory, DownloadOrigin).
class SystemFiles : public Files {
 public:
  void removeAll(const std::filesystem::path& path) override;
  void copyTree(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void move(const std::filesystem::path& from, const std::filesystem::path& to) override;
  bool exchange(const std::filesystem::path& first, const std::filesystem::path& second) override;
  // Failure comes back as false here, whereas removeAll throws.
  bool moveToTrash(const std::filesystem::path& path) override;
  void clearDownloadOrigin(const std::filesystem::path& root) override;
  void createDirectories(const std::filesystem::path& path) override;
  bool isRealDirectory(const std::filesystem::path& path) override;
  std::optional<BundleInfo> readBundle(const std::filesystem::path& bundle) override;
  // The listing stops one entry past the maximum: with 100, a larger archive yields 101 entries,
  // which shows the limit was exceeded.
  std::optional<std::vector<ZipEntry>> readZipListing(const std::filesystem::path& file,
                                                      std::size_t maxEntries) override;
};

}  // namespace selenar
