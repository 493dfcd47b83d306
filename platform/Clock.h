#pragma once

#include "moon/Instant.h"

namespace selenar {

// The wall clock, behind an interface so tests can pin the instant.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;
};

// CLOCK_REALTIME as seconds and nanoseconds, so every year the clock can show (1 to 9999 and
// beyond) comes out right: std::chrono::system_clock counts 64-bit nanoseconds, which run out
// in April 2262.
class SystemClock final : public Clock {
 public:
  Instant now() const override;
};

}  // namespace selenar
