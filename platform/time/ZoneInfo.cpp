/*
 * Takes the zone id from what follows the last whole zoneinfo folder.
 */
#include "platform/time/ZoneInfo.h"

namespace selenar {

std::optional<std::string> zoneIdFromZoneinfoPath(std::string_view path) {
  constexpr std::string_view folder = "zoneinfo/";
  auto at = path.rfind(folder);
  // In "/myzoneinfo/UTC" the match follows 'y', so the search moves left; a match at 0 has no
  // character before it to check.
  while (at != std::string_view::npos && at != 0 && path[at - 1] != '/') {
    at = path.rfind(folder, at - 1);
  }
  if (at == std::string_view::npos) return std::nullopt;
  const std::string_view id = path.substr(at + folder.size());
  if (id.empty()) return std::nullopt;
  return std::string(id);
}

}  // namespace selenar
