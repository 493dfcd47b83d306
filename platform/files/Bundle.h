#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include "platform/ports/BundleInfo.h"

namespace selenar {

// Reads the bundle at `bundle`; nullopt when it has no readable Info.plist.
std::optional<BundleInfo> readBundle(const std::filesystem::path& bundle);

// The bundle this process runs from (/proc/self/exe three levels up), or nullopt when the
// executable does not sit in a bundle's Contents/Linux/, as in a plain build tree.
std::optional<BundleInfo> mainBundle();

// CFBundleIdentifier of the Info.plist `file`, read as readBundle does; nullopt when it has none.
std::optional<std::string> identifierInInfoPlist(const std::filesystem::path& file);

// Keeps this process's own Contents/Info.plist open (close-on-exec) for as long as it runs, so
// that a newer copy can still read which bundle it came from after that bundle was replaced
// and removed (an update, a reinstall): isCopyOfBundle reads it through /proc/<pid>/fd.
void keepInfoPlistOpen(const BundleInfo& bundle);

// The running executable's own path.
std::filesystem::path currentExecutable();

}  // namespace selenar
