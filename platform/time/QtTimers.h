/*
 * Offers one-shot and repeating actions over Qt timers.
 */
#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "platform/ports/Timers.h"

namespace selenar {

// QTimer on the calling thread's event loop.
class QtTimers final : public Timers {
 public:
  void once(std::chrono::milliseconds delay, std::function<void()> action) override;
  // The action repeats only while the returned object lives; destroying it stops the timer.
  std::unique_ptr<RepeatingTimer> repeating(std::chrono::milliseconds interval, std::chrono::milliseconds tolerance,
                                            std::function<void()> action) override;
};

}  // namespace selenar
