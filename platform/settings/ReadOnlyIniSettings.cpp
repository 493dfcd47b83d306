/*
 * Looks up one Boolean setting per call and keeps only the path between calls, so no cached value
 * can go stale.
 */
#include "platform/settings/ReadOnlyIniSettings.h"

#include <string>
#include <utility>
#include <variant>

#include "platform/files/RegularFile.h"
#include "platform/settings/SettingsFile.h"

namespace selenar {

ReadOnlyIniSettings::ReadOnlyIniSettings() : ReadOnlyIniSettings(defaultSettingsFile()) {}

ReadOnlyIniSettings::ReadOnlyIniSettings(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<bool> ReadOnlyIniSettings::boolValue(std::string_view key) const {
  // An empty path means there is no file to look in, so no read is tried.
  if (file_.empty()) return std::nullopt;
  const auto content = readRegularFile(file_, maximumSettingsFileSize);
  if (const auto* text = std::get_if<std::string>(&content)) return iniBoolValue(*text, key);
  return std::nullopt;
}

}  // namespace selenar
