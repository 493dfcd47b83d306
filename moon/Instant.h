#pragma once

#include <chrono>

namespace selenar {

// An instant as the lunar model sees it: Unix time in seconds, as a double.
using Instant = std::chrono::time_point<std::chrono::system_clock, std::chrono::duration<double>>;

constexpr double toUnixTime(Instant instant) { return instant.time_since_epoch().count(); }
constexpr Instant fromUnixTime(double unixTime) { return Instant{std::chrono::duration<double>{unixTime}}; }

}  // namespace selenar
