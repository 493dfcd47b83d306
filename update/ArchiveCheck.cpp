/*
 * Decides from a zip's listing alone whether an update archive may be unpacked. checkArchive
 * obtains the listing through Files and hands it to checkArchiveListing, which tests the entry
 * count and then each entry's path, kind, mode and size. The first violation throws UpdateError
 * with a translated message, so a normal return means the whole listing was accepted.
 * BundleInstaller relies on this running before it creates its working folder.
 */
#include "update/ArchiveCheck.h"

#include <QCoreApplication>

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "update/UpdateError.h"

namespace selenar {

namespace {

constexpr std::string_view bundleName = "Selenar.app";

// Compares whole components, so a/../b is caught while a/..b is an ordinary name.
bool hasParentStep(std::string_view path) {
  while (!path.empty()) {
    const auto end = path.find('/');
    if (path.substr(0, end) == "..") return true;
    if (end == std::string_view::npos) break;
    path.remove_prefix(end + 1);
  }
  return false;
}

// The character after the name decides: Selenar.app and Selenar.app/Contents pass, Selenar.app2/x
// does not. An empty path fails as well.
bool insideBundle(std::string_view path) {
  if (!path.starts_with(bundleName)) return false;
  const std::string_view rest = path.substr(bundleName.size());
  return rest.empty() || rest.front() == '/';
}

// The shifts round down: 1536 bytes are shown as 1 KiB.
QString sizeText(std::uint64_t bytes) {
  const auto number = [](std::uint64_t value) { return QString::number(static_cast<qulonglong>(value)); };
  if (bytes < (1 << 10)) return QCoreApplication::translate("Update", "%1 bytes").arg(number(bytes));
  if (bytes < (1 << 20)) return QCoreApplication::translate("Update", "%1 KiB").arg(number(bytes >> 10));
  return QCoreApplication::translate("Update", "%1 MiB").arg(number(bytes >> 20));
}

}  // namespace

void checkArchiveListing(const std::vector<ZipEntry>& entries, ArchiveLimits limits) {
  if (entries.size() > limits.maxEntries) {
    throw UpdateError(QCoreApplication::translate("Update", "The update archive has more than %1 entries.")
                          .arg(QString::fromStdString(std::to_string(limits.maxEntries)))
                          .toStdString());
  }
  std::uint64_t total = 0;
  for (const ZipEntry& entry : entries) {
    // Needed besides insideBundle, which looks only at the start of a path and would accept
    // Selenar.app/../x.
    if (entry.path.starts_with('/') || hasParentStep(entry.path)) {
      throw UpdateError(
          QCoreApplication::translate("Update", "The update archive contains an absolute path or a path with \"..\".")
              .toStdString());
    }
    if (!insideBundle(entry.path))
      throw UpdateError(QCoreApplication::translate("Update", "The update archive contains items outside Selenar.app.")
                            .toStdString());
    if (entry.hardLink || entry.kind == ZipEntry::Kind::other) {
      throw UpdateError(
          QCoreApplication::translate("Update", "The update archive contains a device, pipe, socket or hard link.")
              .toStdString());
    }
    // Mode 04755 leaves 04000 under this mask and is refused; the sticky bit is not tested.
    if ((entry.mode & (S_ISUID | S_ISGID)) != 0) {
      throw UpdateError(
          QCoreApplication::translate("Update", "The update archive contains a file with the setuid or setgid bit.")
              .toStdString());
    }
    total += entry.size;
    // Testing the single size as well catches a sum that wraps. With a limit of 100 and a total of
    // 60, a size of 2^64 - 10 wraps the total to 50, yet the size alone exceeds the limit.
    if (entry.size > limits.maxUnpackedBytes || total > limits.maxUnpackedBytes) {
      throw UpdateError(QCoreApplication::translate("Update", "The update archive unpacks to more than %1.")
                            .arg(sizeText(limits.maxUnpackedBytes))
                            .toStdString());
    }
  }
}

void checkArchive(Files& files, const std::filesystem::path& zip, ArchiveLimits limits) {
  const auto listing = files.readZipListing(zip, limits.maxEntries);
  if (!listing)
    throw UpdateError(
        QCoreApplication::translate("Update", "The update archive is not a readable zip archive.").toStdString());
  // An empty listing passes, since there is no entry to refuse; BundleInstaller looks for
  // Selenar.app itself after unpacking.
  checkArchiveListing(*listing, limits);
}

}  // namespace selenar
