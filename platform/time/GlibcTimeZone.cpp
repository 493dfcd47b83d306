#include "platform/time/GlibcTimeZone.h"

#include <unicode/gregocal.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string_view>
#include <utility>

#include "platform/time/ZoneInfo.h"

namespace selenar {

namespace {

// Far beyond any date shown, yet well inside what localtime_r can break down.
constexpr double secondsLimit = 1e15;

double nowMillis() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  return static_cast<double>(now.tv_sec) * 1000.0;
}

// The zone's name: the TZ text without its ':' and, for a zoneinfo file, the zone's own name
// ("Europe/Berlin" for ":/usr/share/zoneinfo/Europe/Berlin"). An empty TZ is UTC to glibc;
// ":" alone is the system's zone file.
std::string idFor(std::string_view tz) {
  const bool prefixed = tz.starts_with(':');
  if (prefixed) tz.remove_prefix(1);
  if (tz.empty()) return prefixed ? "localtime" : "UTC";
  if (tz.starts_with('/')) {
    if (auto id = zoneIdFromZoneinfoPath(tz)) return std::move(*id);
  }
  return std::string(tz);
}

}  // namespace

GlibcTimeZone::GlibcTimeZone(const std::string& tzValue) : icu::TimeZone(icu::UnicodeString::fromUTF8(idFor(tzValue))) {
  ::tzset();
}

GlibcTimeZone::Offset GlibcTimeZone::offsetAt(double unixSeconds) {
  const double clamped = std::clamp(std::floor(unixSeconds), -secondsLimit, secondsLimit);
  const auto seconds = static_cast<std::time_t>(clamped);
  std::tm local{};
  if (::localtime_r(&seconds, &local) == nullptr) return {};
  return {local.tm_gmtoff, local.tm_isdst > 0};
}

void GlibcTimeZone::getOffset(UDate date, UBool local, int32_t& rawOffset, int32_t& dstOffset,
                              UErrorCode& status) const {
  if (U_FAILURE(status)) return;
  double utcSeconds = date / 1000.0;
  if (local) {
    // A wall time: the offset that holds at the instant it names. Twice, so that a time just
    // after a change finds the offset on its own side of the change.
    utcSeconds -= static_cast<double>(offsetAt(utcSeconds).seconds);
    utcSeconds = date / 1000.0 - static_cast<double>(offsetAt(utcSeconds).seconds);
  }
  // The whole offset counts as raw: glibc gives the total and whether it is daylight time, not
  // the standard offset that holds at the same moment.
  rawOffset = static_cast<int32_t>(offsetAt(utcSeconds).seconds * 1000);
  dstOffset = 0;
}

int32_t GlibcTimeZone::getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t dayOfWeek,
                                 int32_t millis, UErrorCode& status) const {
  return getOffset(era, year, month, day, dayOfWeek, millis, 0, status);
}

int32_t GlibcTimeZone::getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t, int32_t millis,
                                 int32_t, UErrorCode& status) const {
  if (U_FAILURE(status)) return 0;
  if (era == icu::GregorianCalendar::BC) year = 1 - year;
  using namespace std::chrono;
  const sys_days date{std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month + 1)} /
                      std::chrono::day{static_cast<unsigned>(day)}};
  const double localMillis = static_cast<double>(date.time_since_epoch().count()) * 86400000.0 + millis;
  int32_t raw = 0;
  int32_t dst = 0;
  getOffset(localMillis, true, raw, dst, status);
  return raw + dst;
}

void GlibcTimeZone::setRawOffset(int32_t) {
  // The offsets are glibc's; there is nothing here to set.
}

int32_t GlibcTimeZone::getRawOffset() const {
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  getOffset(nowMillis(), false, raw, dst, status);
  return raw;
}

UBool GlibcTimeZone::useDaylightTime() const { return ::daylight != 0; }

UBool GlibcTimeZone::inDaylightTime(UDate date, UErrorCode& status) const {
  if (U_FAILURE(status)) return false;
  return offsetAt(date / 1000.0).daylight;
}

UBool GlibcTimeZone::hasSameRules(const icu::TimeZone& other) const {
  return other.getDynamicClassID() == getStaticClassID() && *this == other;
}

icu::TimeZone* GlibcTimeZone::clone() const { return new GlibcTimeZone(*this); }

UOBJECT_DEFINE_RTTI_IMPLEMENTATION(GlibcTimeZone)

}  // namespace selenar
