#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace selenar {

// What Contents/Info.plist of a Selenar.app bundle says, and where the bundle is.
struct BundleInfo {
  std::filesystem::path path;               // the .app folder
  std::filesystem::path executable;         // Contents/Linux/<CFBundleExecutable>
  std::optional<std::string> identifier;    // CFBundleIdentifier
  std::optional<std::string> name;          // CFBundleName
  std::optional<std::string> shortVersion;  // CFBundleShortVersionString
  std::optional<std::string> version;       // CFBundleVersion
};

}  // namespace selenar
