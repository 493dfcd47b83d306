#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "moon/SettingsSource.h"
#include "platform/settings/IniFormat.h"

namespace selenar {

// The user's settings file (defaultSettingsFile) for the programs that link no Qt, read afresh
// at every read through the one reader of the format (IniFormat) that IniSettings reads it
// with too, and only when it is a regular file of at most maximumSettingsFileSize bytes;
// otherwise every key is absent.
class ReadOnlyIniSettings final : public BoolSettingsSource {
 public:
  ReadOnlyIniSettings();
  explicit ReadOnlyIniSettings(std::filesystem::path file);

  std::optional<bool> boolValue(std::string_view key) const override;

 private:
  std::filesystem::path file_;
};

}  // namespace selenar
