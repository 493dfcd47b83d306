/*
 * Removes, rewrites or leaves the menu entry, depending on who owns the running bundle, where it
 * sits and whether the entry's program still exists.
 */
#include "install/ApplicationMenu.h"

#include <exception>
#include <system_error>

namespace selenar::ApplicationMenu {

namespace fs = std::filesystem;

namespace {

bool startsAMissingProgram(const AppMenuEntry& entry) {
  const auto program = entry.startedProgram();
  std::error_code error;
  // An entry that names no program does not count as missing, so this test alone never gets it
  // removed or rewritten.
  return program && !fs::exists(*program, error);
}

}  // namespace

void keepEntry(const Translocation::Environment& env, bool packageOwned, const AppMenuEntry& entry,
               const std::function<void(std::string_view reason)>& reportFailure) {
  try {
    // Ownership is tested first, so a package-owned copy never writes an entry, even from an
    // Applications folder.
    if (packageOwned) {
      if (startsAMissingProgram(entry)) entry.remove();
    } else if (Translocation::isInApplicationsFolder(env) || startsAMissingProgram(entry)) {
      entry.write(env.bundle);
    }
  } catch (const std::exception& error) {
    reportFailure(error.what());
  }
}

}  // namespace selenar::ApplicationMenu
