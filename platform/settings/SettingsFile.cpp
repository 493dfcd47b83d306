/*
 * Places the settings file under the XDG config folder.
 */
#include "platform/settings/SettingsFile.h"

#include "platform/files/XdgFolders.h"

namespace selenar {

std::filesystem::path defaultSettingsFile() {
  const auto config = XdgFolders::configHome();
  // Joining onto an empty path would give a relative one.
  if (config.empty()) return {};
  return config / "Selenar" / "Selenar.conf";
}

}  // namespace selenar
