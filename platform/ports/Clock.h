#pragma once

#include "moon/Instant.h"

namespace selenar {

// The wall clock, behind an interface so tests can pin the instant.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual Instant now() const = 0;
};

}  // namespace selenar
