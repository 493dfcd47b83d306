#pragma once

#include <filesystem>

namespace selenar {

// Starts a bundle once this process has gone.
class Relauncher {
 public:
  virtual ~Relauncher() = default;
  // A failure to start is not reported: the user opens the copy again.
  virtual void relaunch(const std::filesystem::path& bundle) = 0;
};

}  // namespace selenar
