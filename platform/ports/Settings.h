#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "moon/SettingsSource.h"

class QVariant;

namespace selenar {

// The user's settings, keys exactly as named ("highlightFullMoon", "UpdateManifestURL", ...).
class Settings : public BoolSettingsSource {
 public:
  virtual std::optional<std::string> stringValue(std::string_view key) const = 0;
  // Stores the value, or throws SystemError saying why it could not be stored ("<reason>:
  // <file>"); the stored value is then what it was.
  virtual void setBool(std::string_view key, bool value) = 0;
  // The same for text.
  virtual void setString(std::string_view key, std::string_view value) = 0;
};

// A Boolean as a person may write it in the file: true/false, yes/no, on/off, 1/0 in any case,
// surrounded by blanks or not. nullopt for anything else.
std::optional<bool> parseBooleanWord(std::string_view text);

}  // namespace selenar
