#pragma once

#include <unicode/timezone.h>

#include <ctime>
#include <string>

namespace selenar {

// The zone the C library's localtime_r applies for the TZ this process was given, as an ICU
// zone: every form glibc reads (zone names, zoneinfo paths, ":"-prefixed forms, POSIX rule
// strings with or without daylight-saving rules, angle-bracket names) gives exactly the local
// times glibc gives, because the offsets are glibc's. Make it after TZ is set; it calls tzset().
class GlibcTimeZone final : public icu::TimeZone {
 public:
  // `tzValue` (the TZ text) gives the zone its name; the offsets always come from the process's TZ.
  explicit GlibcTimeZone(const std::string& tzValue);

  // The UTC offset glibc gives at `unixSeconds`, in seconds, and whether daylight saving applies.
  struct Offset {
    long seconds = 0;
    bool daylight = false;
  };
  static Offset offsetAt(double unixSeconds);

  using icu::TimeZone::getOffset;
  int32_t getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t dayOfWeek, int32_t millis,
                    UErrorCode& status) const override;
  int32_t getOffset(uint8_t era, int32_t year, int32_t month, int32_t day, uint8_t dayOfWeek, int32_t millis,
                    int32_t monthLength, UErrorCode& status) const override;
  void getOffset(UDate date, UBool local, int32_t& rawOffset, int32_t& dstOffset, UErrorCode& status) const override;
  void setRawOffset(int32_t offsetMillis) override;
  int32_t getRawOffset() const override;
  UBool useDaylightTime() const override;
  UBool inDaylightTime(UDate date, UErrorCode& status) const override;
  UBool hasSameRules(const icu::TimeZone& other) const override;
  icu::TimeZone* clone() const override;

  static UClassID getStaticClassID();
  UClassID getDynamicClassID() const override;
};

}  // namespace selenar
