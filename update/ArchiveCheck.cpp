#include "update/ArchiveCheck.h"

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "update/UpdateError.h"

namespace selenar {

namespace {

constexpr std::string_view bundleName = "Selenar.app";

bool hasParentStep(std::string_view path) {
  while (!path.empty()) {
    const auto end = path.find('/');
    if (path.substr(0, end) == "..") return true;
    if (end == std::string_view::npos) break;
    path.remove_prefix(end + 1);
  }
  return false;
}

bool insideBundle(std::string_view path) {
  if (!path.starts_with(bundleName)) return false;
  const std::string_view rest = path.substr(bundleName.size());
  return rest.empty() || rest.front() == '/';
}

std::string sizeText(std::uint64_t bytes) {
  if (bytes < (1 << 10)) return std::to_string(bytes) + " bytes";
  if (bytes < (1 << 20)) return std::to_string(bytes >> 10) + " KiB";
  return std::to_string(bytes >> 20) + " MiB";
}

}  // namespace

void checkArchiveListing(const std::vector<ZipEntry>& entries, ArchiveLimits limits) {
  if (entries.size() > limits.maxEntries) {
    throw UpdateError("The update archive has more than " + std::to_string(limits.maxEntries) + " entries.");
  }
  std::uint64_t total = 0;
  for (const ZipEntry& entry : entries) {
    if (entry.path.starts_with('/') || hasParentStep(entry.path)) {
      throw UpdateError("The update archive contains an absolute path or a path with \"..\".");
    }
    if (!insideBundle(entry.path)) throw UpdateError("The update archive contains items outside Selenar.app.");
    if (entry.hardLink || entry.kind == ZipEntry::Kind::other) {
      throw UpdateError("The update archive contains a device, pipe, socket or hard link.");
    }
    if ((entry.mode & (S_ISUID | S_ISGID)) != 0) {
      throw UpdateError("The update archive contains a file with the setuid or setgid bit.");
    }
    total += entry.size;
    if (entry.size > limits.maxUnpackedBytes || total > limits.maxUnpackedBytes) {
      throw UpdateError("The update archive unpacks to more than " + sizeText(limits.maxUnpackedBytes) + ".");
    }
  }
}

void checkArchive(Files& files, const std::filesystem::path& zip, ArchiveLimits limits) {
  const auto listing = files.readZipListing(zip, limits.maxEntries);
  if (!listing) throw UpdateError("The update archive is not a readable zip archive.");
  checkArchiveListing(*listing, limits);
}

}  // namespace selenar
