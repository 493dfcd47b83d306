#pragma once

#include <functional>
#include <vector>

#include "update/Updater.h"

namespace selenar::testing {

// Records starts and checks; never reaches the network.
class RecordingUpdater final : public Updater {
 public:
  void start() override {
    ++starts;
    if (onStart) onStart();
  }
  void check(bool interactive) override { checks.push_back(interactive); }
  int starts = 0;
  std::vector<bool> checks;
  std::function<void()> onStart;
};

}  // namespace selenar::testing
