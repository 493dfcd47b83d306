#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "moon/SettingsSource.h"

namespace selenar {

// The Booleans of an INI settings text, read as QSettings (IniFormat) reads them for IniSettings,
// for the programs that link no Qt: the keys before any section and in [General] (in any case),
// later lines winning; ';' comments, blanks around keys and values, quotes, backslash escapes and
// continued lines, %XX in keys; a list ("a, b") is no Boolean, nor is any @-value other than
// @String(...), @ByteArray(...) and an @Variant(...) holding a Bool, an Int or a QString (QSettings
// reads other stored types too; nobody writes them by hand). nullopt when the key is absent or its
// value is not a word parseBooleanWord knows.
std::optional<bool> iniBoolValue(std::string_view iniText, std::string_view key);

// The user's settings file (defaultSettingsFile), read afresh at every read, and only when it is a
// regular file of at most maximumSettingsFileSize bytes; otherwise every key is absent.
class ReadOnlyIniSettings final : public BoolSettingsSource {
 public:
  ReadOnlyIniSettings();
  explicit ReadOnlyIniSettings(std::filesystem::path file);

  std::optional<bool> boolValue(std::string_view key) const override;

 private:
  std::filesystem::path file_;
};

}  // namespace selenar
