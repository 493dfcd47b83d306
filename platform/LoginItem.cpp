#include "platform/LoginItem.h"

#include <cstdlib>

#include "platform/SystemError.h"

namespace selenar {

// Placeholder until the autostart entry lands: nothing is ever registered.
XdgAutostartLoginItem::XdgAutostartLoginItem(std::filesystem::path autostartFolder, std::string bundleIdentifier,
                                             std::optional<std::filesystem::path> executable)
    : folder_(std::move(autostartFolder)), identifier_(std::move(bundleIdentifier)), executable_(std::move(executable)) {}

std::filesystem::path XdgAutostartLoginItem::defaultFolder() {
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "autostart";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : "") / ".config" / "autostart";
}

std::filesystem::path XdgAutostartLoginItem::entryPath() const { return folder_ / (identifier_ + ".desktop"); }

LoginItemStatus XdgAutostartLoginItem::status() const { return LoginItemStatus::notRegistered; }
void XdgAutostartLoginItem::registerItem() { throw SystemError("Launch at Login is not available yet."); }
void XdgAutostartLoginItem::unregisterItem() {}

}  // namespace selenar
