#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/Settings.h"
#include "platform/settings/SettingsFile.h"

class QSettings;

namespace selenar {

// QSettings in INI format: $XDG_CONFIG_HOME/Selenar/Selenar.conf (~/.config when unset).
// Every read picks up changes another process or the user made to the file. Something at the
// path that is not a regular file of at most maximumFileSize bytes is never opened by QSettings
// (a FIFO would block it): it reads as an empty store and cannot be written.
class IniSettings final : public Settings {
 public:
  static constexpr std::size_t maximumFileSize = maximumSettingsFileSize;

  IniSettings();
  explicit IniSettings(const std::filesystem::path& file);
  ~IniSettings() override;

  // Empty when there is no home folder to put it in.
  static std::filesystem::path defaultFile();
  std::filesystem::path file() const { return file_; }

  std::optional<bool> boolValue(std::string_view key) const override;
  std::optional<std::string> stringValue(std::string_view key) const override;
  void setBool(std::string_view key, bool value) override;
  void setString(std::string_view key, std::string_view value) override;

 private:
  // The QSettings for the file, synced with it; null while the file cannot be read safely.
  QSettings* readable() const;
  // Stores one value as setBool and setString promise.
  void store(std::string_view key, const QVariant& value);
  // Why a value could not be written to the file now, before QSettings tries.
  std::error_code writeProblem(std::filesystem::path& where) const;

  std::filesystem::path file_;
  mutable std::unique_ptr<QSettings> settings_;
  // The file as it was when read last, while it was a regular file.
  mutable std::optional<struct stat> lastRead_;
};

}  // namespace selenar
