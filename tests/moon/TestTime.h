/*
 * Builds instants, zones and calendars from readable arguments, so tests need neither the
 * machine's clock nor its local zone. A calendar takes its zone through the same lookup, so a
 * misspelt zone name throws there too.
 */
#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include "moon/Instant.h"

// ICU 72 puts a narrow no-break space (U+202F) before AM/PM in en_US; that is its locale data.
#define NNBSP "\u202F"

namespace selenar::testing {

// A UTC wall-clock time as an Instant.
inline Instant utc(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
  using namespace std::chrono;
  const sys_days date = std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day};
  const auto seconds = date.time_since_epoch() + hours{hour} + minutes{minute} + std::chrono::seconds{second};
  return fromUnixTime(static_cast<double>(duration_cast<std::chrono::seconds>(seconds).count()));
}

inline std::unique_ptr<icu::TimeZone> zone(const char* id) {
  std::unique_ptr<icu::TimeZone> tz(icu::TimeZone::createTimeZone(id));
  icu::UnicodeString got;
  tz->getID(got);
  // ICU answers an unknown name with a zone called Etc/Unknown that behaves like GMT, not with
  // null, so a typo would otherwise shift times silently.
  if (got == icu::UnicodeString("Etc/Unknown")) throw std::runtime_error(std::string("no such zone: ") + id);
  return tz;
}

inline std::unique_ptr<icu::Calendar> calendar(const char* zoneId, const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  // createInstance takes ownership of the zone, hence the release.
  std::unique_ptr<icu::Calendar> cal(icu::Calendar::createInstance(zone(zoneId).release(), locale, status));
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
  return cal;
}

}  // namespace selenar::testing
