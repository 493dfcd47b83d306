#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selenar {

// The zone id a path into a zoneinfo folder names: "Europe/Berlin" for
// "/usr/share/zoneinfo/Europe/Berlin" or "../usr/share/zoneinfo/Europe/Berlin" (a link's
// target), "posix/Europe/Berlin" for ".../zoneinfo/posix/Europe/Berlin". Only a whole folder
// named "zoneinfo" counts. None when the path has no such folder or nothing after it.
std::optional<std::string> zoneIdFromZoneinfoPath(std::string_view path);

}  // namespace selenar
