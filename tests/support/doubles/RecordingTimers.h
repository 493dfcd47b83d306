#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "platform/ports/Timers.h"

namespace selenar::testing {

// Records every timer asked for; the test fires them by hand (`action()`) and sees whether a
// repeating one is still running.
class RecordingTimers final : public Timers {
 public:
  struct Once {
    std::chrono::milliseconds delay;
    std::function<void()> action;
  };
  struct Repeating {
    std::chrono::milliseconds interval;
    std::chrono::milliseconds tolerance;
    std::function<void()> action;
    bool running = true;
  };
  std::vector<Once> onces;
  std::vector<std::shared_ptr<Repeating>> repeatings;

  void once(std::chrono::milliseconds delay, std::function<void()> action) override;
  std::unique_ptr<RepeatingTimer> repeating(std::chrono::milliseconds interval, std::chrono::milliseconds tolerance,
                                            std::function<void()> action) override;
};

}  // namespace selenar::testing
