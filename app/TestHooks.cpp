/*
 * Turns environment values, obtained through the lookup passed in, into a TestHooks; for the path
 * variables, unset and empty both count as absent.
 */
#include "app/TestHooks.h"

namespace selenar {

TestHooks readTestHooks(const std::function<const char*(const char* name)>& variable) {
  const auto nonEmpty = [&](const char* name) -> std::optional<std::filesystem::path> {
    const char* value = variable(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return std::filesystem::path(value);
  };
  TestHooks hooks;
  hooks.alertScript = nonEmpty("SELENAR_ALERT_SCRIPT");
  hooks.clockSetFifo = nonEmpty("SELENAR_CLOCK_SET_FIFO");
  const auto localtime = nonEmpty("SELENAR_LOCALTIME_FILE");
  // A relative path is dropped like a missing one: "zone/file" gives /etc/localtime, while
  // "/tmp/zone" is kept.
  hooks.localtimeFile = localtime && localtime->is_absolute() ? *localtime : std::filesystem::path("/etc/localtime");
  if (const char* step = variable("SELENAR_INSTALL_STOP_AT")) hooks.installStopAt = step;
  return hooks;
}

}  // namespace selenar
