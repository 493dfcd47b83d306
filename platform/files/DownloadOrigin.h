#pragma once

#include <filesystem>

namespace selenar {

// The extended attributes that browsers and download tools set to record where a file came
// from (the freedesktop stand-in for a download quarantine mark).
inline constexpr const char* downloadOriginAttributes[] = {"user.xdg.origin.url", "user.xdg.referrer.url"};

// Removes those attributes from `root` and everything inside it, never following a symlink.
// Best effort: an attribute that is absent, a file system without extended attributes and an
// entry that refuses are all passed over.
void clearDownloadOrigin(const std::filesystem::path& root);

}  // namespace selenar
