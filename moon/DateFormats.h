#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace selenar {

// The calendar and date formats of one locale and time zone, each made on its first use and then
// kept. ICU builds a new format's number formatting again for each of its first few dates, so a
// kept format writes a date for a fraction of what a new one costs. For another locale or zone,
// make another DateFormats.
class DateFormats {
 public:
  DateFormats(const icu::Locale& locale, const icu::TimeZone& zone);
  DateFormats(const DateFormats&) = delete;
  DateFormats& operator=(const DateFormats&) = delete;
  ~DateFormats();

  const icu::Locale& locale() const { return locale_; }
  const icu::TimeZone& zone() const { return *zone_; }

  // Each throws std::runtime_error when ICU cannot make it at all (missing data, no memory).
  // The locale's calendar in the zone.
  const icu::Calendar& calendar() const;
  // Medium date and short time.
  const icu::DateFormat& dateAndTime() const;
  // Short time alone.
  const icu::DateFormat& timeOfDay() const;
  // Medium date alone.
  const icu::DateFormat& dateOnly() const;

  // `when` as dateAndTime() writes it (UTF-8). That format shows no seconds: an instant in the
  // same minute as one of the last two written, with the zone at the same whole-minute offset,
  // gets that text again without ICU writing it. A refresh writes the next new and full moon,
  // which stay the same for days.
  std::string dateAndTimeText(UDate when) const;

 private:
  icu::Locale locale_;
  std::unique_ptr<icu::TimeZone> zone_;
  mutable std::unique_ptr<icu::Calendar> calendar_;
  mutable std::unique_ptr<icu::DateFormat> dateAndTime_;
  mutable std::unique_ptr<icu::DateFormat> timeOfDay_;
  mutable std::unique_ptr<icu::DateFormat> dateOnly_;
  struct Written {
    double minute;
    int32_t offsetMillis;
    std::string text;
  };
  mutable std::vector<Written> lastWritten_;
};

}  // namespace selenar
