#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace selenar::e2e {

// Every item below a folder, by its path relative to the folder: its type, mode and the
// SHA-256 of its bytes (or a link's target). Two trees are byte-for-byte the same exactly when
// their listings are equal, and a difference names the items that differ.
using TreeListing = std::map<std::string, std::string>;

// The folder itself is listed as ".". Links are listed, never followed.
TreeListing listTree(const std::filesystem::path& folder);

}  // namespace selenar::e2e
