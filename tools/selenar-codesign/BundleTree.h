#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {

// A bundle as it is on disk, in the seal's terms.
struct BundleTree {
  unsigned rootMode = 0;
  std::vector<Entry> entries;  // every item but the signature folder, ascending by path
};

// Whether a walk reads the files' bytes for their digests, or only their sizes.
enum class Digests { compute, skip };

// Walks the bundle without following any link. Throws CodesignError when the bundle is not a
// real folder, an item cannot be read, or an item is a device, fifo or socket. With
// Digests::skip no file is opened: entries have sizes but empty digests.
BundleTree readBundleTree(const std::filesystem::path& bundle, Digests digests = Digests::compute);

// The digest of the regular file at `file` (never through a link), reading at most `size` + 1
// bytes: nullopt when it holds more or fewer than `size` bytes.
std::optional<std::string> fileDigest(const std::filesystem::path& file, std::uint64_t size);

// True when `path` is a folder itself, not a link to one.
bool isRealDirectory(const std::filesystem::path& path);

}  // namespace selenar::codesign
