#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ScratchFolder.h"
#include "update/Installer.h"
#include "update/UpdateError.h"

namespace selenar::testing {

// Records each install with the archive's bytes at that moment; throws when told to.
class RecordingInstaller final : public Installer {
 public:
  struct Call {
    std::filesystem::path zip;
    std::string contents;
  };
  std::vector<Call> calls;
  std::function<void()> thrower;  // called after recording, to throw

  void install(const std::filesystem::path& zip) override {
    calls.push_back({zip, readFile(zip)});
    if (thrower) thrower();
  }
};

// Fails every install with the same UpdateError, as a build that cannot install updates would.
class FixedFailureInstaller final : public Installer {
 public:
  void install(const std::filesystem::path&) override {
    throw UpdateError(
        "This version of Selenar cannot install updates yet. Please download the new version from the Selenar "
        "website.");
  }
};

}  // namespace selenar::testing
