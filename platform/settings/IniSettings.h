#pragma once

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ports/Settings.h"
#include "platform/settings/IniFormat.h"
#include "platform/settings/SettingsFile.h"

namespace selenar {

// The settings file in INI format: $XDG_CONFIG_HOME/Selenar/Selenar.conf (~/.config when unset),
// read through the one reader of the format (IniFormat) that the command line uses too, and
// written as QSettings writes it, line by line: a write changes the key's line and leaves every
// other line as it was, and replaces the file atomically. Every read picks up changes another
// process or the user made to the file: the file is read again whenever it is another file, or
// changed its size, modification or change time since it was read (so a copy with the old size
// and time, as cp -p or tar leave it, is seen too). Something at the path that is not a regular
// file of at most maximumFileSize bytes is never opened (a FIFO would block): it reads as an
// empty store and cannot be written.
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
  using Values = std::map<std::u16string, IniValue>;
  // The file's values as it is now; null while the file cannot be read safely.
  const Values* values() const;
  const IniValue* valueOf(std::string_view key) const;
  // Writes the file's text as `edit` makes it from the text it holds now.
  void store(const std::function<std::optional<std::string>(std::string_view)>& edit);
  // Why a value could not be written to the file now, before anything is written.
  std::error_code writeProblem(std::filesystem::path& where) const;

  std::filesystem::path file_;
  mutable Values values_;
  // The file as it was when read last, while it was a regular file old enough that a later
  // change of it must show in its change time.
  mutable std::optional<struct stat> lastRead_;
};

}  // namespace selenar
