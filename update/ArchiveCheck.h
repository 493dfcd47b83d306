#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/ports/Files.h"
#include "platform/ports/ZipEntry.h"

namespace selenar {

struct ArchiveLimits {
  std::uint64_t maxUnpackedBytes = SELENAR_MAX_UNPACKED_BYTES;  // the sum of the declared sizes
  std::size_t maxEntries = 20'000;
};

// Accepts a listing only when every entry is Selenar.app or inside it, by a relative path
// without "..", is a file, folder or symbolic link (no device, FIFO, socket or hard link)
// without the setuid or setgid bit, and the entries are within `limits`. Throws UpdateError
// naming the first kind of problem found.
void checkArchiveListing(const std::vector<ZipEntry>& entries, ArchiveLimits limits);

// Reads the listing of `zip` (a zip by its signature and by libarchive's reading, nothing
// else) and checks it; writes nothing. Throws UpdateError.
void checkArchive(Files& files, const std::filesystem::path& zip, ArchiveLimits limits);

}  // namespace selenar
