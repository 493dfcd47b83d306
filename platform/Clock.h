#pragma once

#include <chrono>

#include "moon/Instant.h"

namespace selenar {

// The wall clock, behind an interface so tests can pin the instant.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;
};

class SystemClock final : public Clock {
 public:
  Instant now() const override { return std::chrono::time_point_cast<Instant::duration>(std::chrono::system_clock::now()); }
};

}  // namespace selenar
