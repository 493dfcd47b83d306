#pragma once

#include "platform/ports/Relauncher.h"

namespace selenar {

// selenar::relaunch: a detached /bin/sh that starts the bundle half a second later.
class ShellRelauncher : public Relauncher {
 public:
  void relaunch(const std::filesystem::path& bundle) override;
};

}  // namespace selenar
