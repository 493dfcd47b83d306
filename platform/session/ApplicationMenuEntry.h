#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ports/AppMenuEntry.h"

namespace selenar {

// The application menu's entry for a bundle: $XDG_DATA_HOME/applications/<identifier>.desktop,
// made from the bundle's Contents/Resources/Selenar.desktop.template, and its icon
// $XDG_DATA_HOME/icons/hicolor/scalable/apps/<identifier>.svg, a copy of Selenar.svg.
class ApplicationMenuEntry final : public AppMenuEntry {
 public:
  ApplicationMenuEntry(std::filesystem::path dataHome, std::string identifier);
  // $XDG_DATA_HOME, ~/.local/share when unset or not absolute.
  static std::filesystem::path defaultDataHome();

  std::filesystem::path entryPath() const;
  std::filesystem::path iconPath() const;

  // The program the present entry starts; none without an entry or a usable Exec line.
  std::optional<std::filesystem::path> startedProgram() const override;

  // Makes entry and icon those of `bundle`, each replaced atomically and only when it differs.
  // Throws SystemError with the reason and the file.
  void write(const std::filesystem::path& bundle) const override;
  // Removes entry and icon; absent ones are fine. Throws SystemError.
  void remove() const override;

 private:
  std::filesystem::path dataHome_;
  std::string identifier_;
};

// The entry text for the program `executable` from `templateText`: @EXEC@ becomes the Exec value
// (quoted by the Desktop Entry rules, then escaped as a string) and @ICON@ the icon's name.
// Throws SystemError when the path cannot stand in an entry.
std::string applicationMenuEntryText(const std::string& templateText, const std::filesystem::path& executable,
                                     const std::string& iconName);

}  // namespace selenar
