#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace selenar {

// A repeating timer; destroying it stops it.
class RepeatingTimer {
 public:
  virtual ~RepeatingTimer() = default;
};

// Timers whose actions run on the main thread. An action that needs an object that may be gone
// by then holds it weakly itself.
class Timers {
 public:
  virtual ~Timers() = default;
  // Runs `action` once, `delay` from now.
  virtual void once(std::chrono::milliseconds delay, std::function<void()> action) = 0;
  // Runs `action` every `interval`, first one `interval` from now; each firing may come up to
  // `tolerance` late, so the system can group wakeups.
  virtual std::unique_ptr<RepeatingTimer> repeating(std::chrono::milliseconds interval,
                                                    std::chrono::milliseconds tolerance,
                                                    std::function<void()> action) = 0;
};

}  // namespace selenar
