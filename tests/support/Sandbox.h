#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitUntil.h"

namespace selenar::testing {

void setMode(const std::filesystem::path& path, std::filesystem::perms mode);

// A small bundle that holds every kind of entry a copy can get wrong: an executable, a
// private file, a setuid file, a world-writable folder, a read-only folder, and relative,
// absolute, dangling and folder symlinks.
void makeSampleBundle(const std::filesystem::path& bundle, const std::string& marker = "v1");

// Every entry below `root` (not followed into links) as "type mode [target|content]".
std::map<std::string, std::string> snapshot(const std::filesystem::path& root);

}  // namespace selenar::testing
