/*
 * Adds the clock's whole seconds and its nanoseconds as a double and converts the sum to an
 * Instant.
 */
#include "platform/time/SystemClock.h"
#include "platform/ports/Clock.h"

#include <ctime>

namespace selenar {

Instant SystemClock::now() const {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return fromUnixTime(static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9);
}

}  // namespace selenar
