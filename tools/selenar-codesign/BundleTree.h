#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {

// A bundle as it is on disk, in the seal's terms.
struct BundleTree {
  unsigned rootMode = 0;
  std::vector<Entry> entries;  // every item but the signature folder, ascending by path
};

// Walks the bundle without following any link. Throws CodesignError when the bundle is not a
// real folder, an item cannot be read, or an item is a device, fifo or socket.
BundleTree readBundleTree(const std::filesystem::path& bundle);

// True when `path` is a folder itself, not a link to one.
bool isRealDirectory(const std::filesystem::path& path);

}  // namespace selenar::codesign
