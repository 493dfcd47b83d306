#pragma once

#include <chrono>

#include "platform/ports/Clock.h"

namespace selenar {

// CLOCK_REALTIME as seconds and nanoseconds, so every year the clock can show (1 to 9999 and
// beyond) comes out right: std::chrono::system_clock counts 64-bit nanoseconds, which run out
// in April 2262.
class SystemClock final : public Clock {
 public:
  Instant now() const override;
};

}  // namespace selenar
