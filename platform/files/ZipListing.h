#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/ZipEntry.h"

namespace selenar {

// The listing of the zip archive at `file`, read with libarchive restricted to the zip format,
// without writing anything. Reading stops once `maxEntries` entries were read (the listing then
// has one more). nullopt when the file does not start with a zip signature, is not a zip that
// libarchive reads, or could not be read.
std::optional<std::vector<ZipEntry>> readZipListing(const std::filesystem::path& file, std::size_t maxEntries);

}  // namespace selenar
