#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ports/LoginItem.h"

namespace selenar {

// An XDG autostart entry, $XDG_CONFIG_HOME/autostart/<bundle identifier>.desktop, that starts
// `executable` with `arguments`. Without an executable (no bundle) the status is notFound. An
// entry counts as enabled when it starts `executable`, whatever its arguments, so entries of
// earlier versions keep working; keepCurrent rewrites such an entry with today's arguments.
class XdgAutostartLoginItem final : public LoginItem {
 public:
  XdgAutostartLoginItem(std::filesystem::path autostartFolder, std::string bundleIdentifier,
                        std::optional<std::filesystem::path> executable, std::vector<std::string> arguments = {});
  // The folder $XDG_CONFIG_HOME/autostart (~/.config/autostart when unset).
  static std::filesystem::path defaultFolder();

  LoginItemStatus status() const override;
  void registerItem() override;
  void unregisterItem() override;
  void keepCurrent() override;

  std::filesystem::path entryPath() const;

 private:
  // The executable and the arguments, as the entry's Exec line starts them.
  std::vector<std::string> commandLine() const;

  std::filesystem::path folder_;
  std::string identifier_;
  std::optional<std::filesystem::path> executable_;
  std::vector<std::string> arguments_;
};

}  // namespace selenar
