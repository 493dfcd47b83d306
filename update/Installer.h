#pragma once

#include <filesystem>

namespace selenar {

// Turns a downloaded update archive into the running application. Returns normally once the
// new bundle is in place, the relaunch started and termination requested; throws UpdateError
// or SystemError (what() is shown to the user) when the update did not take place. The archive
// is removed once the install is done with it, whatever the outcome.
class Installer {
 public:
  virtual ~Installer() = default;
  virtual void install(const std::filesystem::path& zip) = 0;
};

}  // namespace selenar
