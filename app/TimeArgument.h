#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "moon/Instant.h"

namespace selenar {

// The instants a TIME argument may name: the years 1 to 9999 (UTC).
inline constexpr double earliestTimeArgument = -62135596800.0;  // 0001-01-01T00:00:00Z
inline constexpr double latestTimeArgument = 253402300799.0;    // 9999-12-31T23:59:59Z

// Reads a TIME argument: ISO 8601 date and time with a zone offset or Z
// ("2023-11-14T22:13:20Z", "2023-11-14T23:13:20.5+01:00", "2023-11-14T17:13-0500"), or Unix
// seconds ("1700000000", "-86400.5", "1.7e9"). Returns the instant, or why the text is not one ("is neither ..."),
// to follow the quoted text in a message.
std::variant<Instant, std::string> parseTimeArgument(std::string_view text);

// The two reasons that are whole sentences of their own, so a message can be written in another
// language as one sentence; any other reason names the impossible date or time.
inline constexpr std::string_view notATimeReason =
    "is neither an ISO 8601 time with a zone offset or Z nor Unix seconds";
inline constexpr std::string_view outsideYearsReason = "lies outside the years 1 to 9999";

}  // namespace selenar
