#pragma once

#include "platform/ports/Clock.h"

namespace selenar::testing {

// A clock that always answers the same instant and counts how often it was read.
class FixedClock final : public Clock {
 public:
  explicit FixedClock(Instant at) : at(at) {}
  Instant now() const override {
    ++reads;
    return at;
  }
  Instant at;
  mutable int reads = 0;
};

}  // namespace selenar::testing
