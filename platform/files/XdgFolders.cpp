/*
 * Resolves the user's base folders from environment variables, with a fallback below the home
 * folder except for the runtime folder.
 */
#include "platform/files/XdgFolders.h"

#include <cstdlib>

#include "platform/files/HomeFolder.h"

namespace selenar::XdgFolders {

namespace {

std::filesystem::path absoluteVariable(const char* name) {
  const char* value = std::getenv(name);
  // An empty or relative value counts as unset.
  if (value && *value == '/') return value;
  return {};
}

std::filesystem::path baseFolder(const char* variable, const std::filesystem::path& belowHome) {
  if (auto folder = absoluteVariable(variable); !folder.empty()) return folder;
  const auto home = homeFolder();
  // Joining an empty home with .cache would give a relative path, so emptiness is passed on.
  if (home.empty()) return {};
  return home / belowHome;
}

}  // namespace

std::filesystem::path configHome() { return baseFolder("XDG_CONFIG_HOME", ".config"); }

std::filesystem::path dataHome() { return baseFolder("XDG_DATA_HOME", std::filesystem::path(".local") / "share"); }

std::filesystem::path cacheHome() { return baseFolder("XDG_CACHE_HOME", ".cache"); }

std::filesystem::path runtimeDir() { return absoluteVariable("XDG_RUNTIME_DIR"); }

}  // namespace selenar::XdgFolders
