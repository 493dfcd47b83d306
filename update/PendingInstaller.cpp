/*
 * Ignores the archive path and throws at once, with translated text that sends the user to a
 * manual download.
 */
#include "update/PendingInstaller.h"

#include "platform/Translations.h"

#include "update/UpdateError.h"

namespace selenar {

void PendingInstaller::install(const std::filesystem::path&) {
  throw UpdateError(translateUtf8("Update", "This version of Selenar cannot install updates yet. Please download the new version from the Selenar website."));
}

}  // namespace selenar
