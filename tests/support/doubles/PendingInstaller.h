#pragma once

#include "update/Installer.h"
#include "update/UpdateError.h"

namespace selenar {

// Stands in for the installer until this build can install updates: every install fails with
// an UpdateError, which the updater shows as "Update failed".
class PendingInstaller final : public Installer {
 public:
  void install(const std::filesystem::path& zip) override;
};


inline void PendingInstaller::install(const std::filesystem::path&) {
  throw UpdateError("This version of Selenar cannot install updates yet. Please download the new version from the Selenar website.");
}

}  // namespace selenar
