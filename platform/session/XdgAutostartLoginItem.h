#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/ports/LoginItem.h"

namespace selenar {

// An XDG autostart entry, $XDG_CONFIG_HOME/autostart/<bundle identifier>.desktop, that starts
// `executable`. Without an executable (no bundle) the status is notFound.
class XdgAutostartLoginItem final : public LoginItem {
 public:
  XdgAutostartLoginItem(std::filesystem::path autostartFolder, std::string bundleIdentifier,
                        std::optional<std::filesystem::path> executable);
  // The folder $XDG_CONFIG_HOME/autostart (~/.config/autostart when unset).
  static std::filesystem::path defaultFolder();

  LoginItemStatus status() const override;
  void registerItem() override;
  void unregisterItem() override;

  std::filesystem::path entryPath() const;

 private:
  std::filesystem::path folder_;
  std::string identifier_;
  std::optional<std::filesystem::path> executable_;
};

}  // namespace selenar
