#pragma once

#include "update/Installer.h"

namespace selenar {

// Stands in for the installer until this build can install updates: every install fails with
// an UpdateError, which the updater shows as "Update failed".
class PendingInstaller final : public Installer {
 public:
  void install(const std::filesystem::path& zip) override;
};

}  // namespace selenar
