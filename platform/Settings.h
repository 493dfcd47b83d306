#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "moon/SettingsSource.h"

class QSettings;

namespace selenar {

// The user's settings, keys exactly as named ("highlightFullMoon", "UpdateManifestURL", ...).
class Settings : public BoolSettingsSource {
 public:
  virtual std::optional<std::string> stringValue(std::string_view key) const = 0;
  virtual void setBool(std::string_view key, bool value) = 0;
  virtual void setString(std::string_view key, std::string_view value) = 0;
};

// QSettings in INI format: $XDG_CONFIG_HOME/Selenar/Selenar.conf (~/.config when unset).
// Every read picks up changes another process or the user made to the file.
class IniSettings final : public Settings {
 public:
  IniSettings();
  explicit IniSettings(const std::filesystem::path& file);
  ~IniSettings() override;

  static std::filesystem::path defaultFile();
  std::filesystem::path file() const;

  std::optional<bool> boolValue(std::string_view key) const override;
  std::optional<std::string> stringValue(std::string_view key) const override;
  void setBool(std::string_view key, bool value) override;
  void setString(std::string_view key, std::string_view value) override;

 private:
  std::unique_ptr<QSettings> settings_;
};

}  // namespace selenar
