/*
 * Decides by path alone whether a bundle lies under /usr.
 */
#include "platform/files/PackagedBundle.h"

#include <system_error>

namespace selenar {

bool isBelow(const std::filesystem::path& resolved, const std::filesystem::path& packagesRoot) {
  // Against /usr, /usr/lib/app gives lib/app and passes; /opt/app gives ../opt/app, and /usr
  // itself gives a dot, so both fail.
  const auto relative = resolved.lexically_normal().lexically_relative(packagesRoot.lexically_normal());
  return !relative.empty() && relative != "." && *relative.begin() != "..";
}

bool isPackageOwnedBundle(const std::filesystem::path& bundle) {
  std::error_code error;
  const auto resolved = std::filesystem::weakly_canonical(bundle, error);
  return isBelow(error ? bundle : resolved, "/usr");
}

}  // namespace selenar
