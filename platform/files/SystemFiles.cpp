/*
 * Forwards each file operation of the class to a free function and hands back its result
 * unchanged. Nothing is caught or stored here, so a SystemError thrown below reaches the caller as
 * it is, and the calls share no state through this class.
 */
#include "platform/files/SystemFiles.h"

#include "platform/files/Bundle.h"
#include "platform/files/Directory.h"
#include "platform/files/DownloadOrigin.h"
#include "platform/files/FileOps.h"
#include "platform/files/ZipListing.h"

namespace selenar {

namespace fs = std::filesystem;

void SystemFiles::removeAll(const fs::path& path) { FileOps::removeAll(path); }
void SystemFiles::copyTree(const fs::path& from, const fs::path& to) { FileOps::copyTree(from, to); }
void SystemFiles::move(const fs::path& from, const fs::path& to) { FileOps::move(from, to); }
bool SystemFiles::exchange(const fs::path& first, const fs::path& second) { return FileOps::exchange(first, second); }
bool SystemFiles::moveToTrash(const fs::path& path) { return FileOps::moveToTrash(path); }
// The namespace qualifier matters: inside a member, the bare name would find the member itself and
// call it without end. The same holds for the functions below.
void SystemFiles::clearDownloadOrigin(const fs::path& root) { selenar::clearDownloadOrigin(root); }
void SystemFiles::createDirectories(const fs::path& path) { selenar::createDirectories(path); }
bool SystemFiles::isRealDirectory(const fs::path& path) { return selenar::isRealDirectory(path); }
std::optional<BundleInfo> SystemFiles::readBundle(const fs::path& bundle) { return selenar::readBundle(bundle); }
std::optional<std::vector<ZipEntry>> SystemFiles::readZipListing(const fs::path& file, std::size_t maxEntries) {
  return selenar::readZipListing(file, maxEntries);
}

}  // namespace selenar
