#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace selenar {

// One entry of a zip archive as its listing declares it.
struct ZipEntry {
  enum class Kind { file, folder, link, other };  // other: a device, FIFO or socket

  std::string path;          // as stored, not normalised
  Kind kind = Kind::other;
  std::uint32_t mode = 0;    // permission bits, setuid/setgid/sticky included
  std::uint64_t size = 0;    // the declared unpacked size
  bool hardLink = false;
};

// The listing of the zip archive at `file`, read with libarchive restricted to the zip format,
// without writing anything. Reading stops once `maxEntries` entries were read (the listing then
// has one more). nullopt when the file does not start with a zip signature, is not a zip that
// libarchive reads, or could not be read.
std::optional<std::vector<ZipEntry>> readZipListing(const std::filesystem::path& file, std::size_t maxEntries);

}  // namespace selenar
