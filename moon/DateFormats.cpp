/*
 * Makes each kept ICU object when it is first asked for, all from one locale and one zone, and
 * hands out references that last as long as the DateFormats. dateAndTimeText puts a small memory
 * of finished texts in front of the format it shares with dateAndTime. The const methods fill
 * mutable members without a lock, so threads must not share an object unguarded.
 */
#include "moon/DateFormats.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "moon/IcuText.h"

namespace selenar {

DateFormats::DateFormats(const icu::Locale& locale, const icu::TimeZone& zone) : locale_(locale), zone_(zone.clone()) {
  if (!zone_) throw std::runtime_error("no memory for a copy of the time zone");
}

DateFormats::~DateFormats() = default;

const icu::Calendar& DateFormats::calendar() const {
  if (!calendar_) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.reset(icu::Calendar::createInstance(*zone_, locale_, status));
    if (U_FAILURE(status) || !calendar_) {
      // Dropped on failure, so the next call tries again instead of returning an unusable
      // calendar.
      calendar_.reset();
      throw std::runtime_error(std::string("ICU could not create a calendar: ") + u_errorName(status));
    }
  }
  return *calendar_;
}

const icu::DateFormat& DateFormats::dateAndTime() const {
  if (!dateAndTime_) dateAndTime_ = makeDateFormat(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale_, *zone_);
  return *dateAndTime_;
}

const icu::DateFormat& DateFormats::timeOfDay() const {
  if (!timeOfDay_) timeOfDay_ = makeDateFormat(icu::DateFormat::kNone, icu::DateFormat::kShort, locale_, *zone_);
  return *timeOfDay_;
}

const icu::DateFormat& DateFormats::dateOnly() const {
  if (!dateOnly_) dateOnly_ = makeDateFormat(icu::DateFormat::kMedium, icu::DateFormat::kNone, locale_, *zone_);
  return *dateOnly_;
}

std::string DateFormats::dateAndTimeText(UDate when) const {
  constexpr double millisPerMinute = 60000.0;
  int32_t raw = 0;
  int32_t dst = 0;
  UErrorCode status = U_ZERO_ERROR;
  // The false says that `when` is UTC, not local wall time.
  zone_->getOffset(when, false, raw, dst, status);
  const int32_t offset = raw + dst;
  // With an offset of whole minutes, the local minute follows from the minute since the epoch.
  const bool wholeMinutes = U_SUCCESS(status) && offset % 60000 == 0;
  // The seconds 1766541120 and 1766541179 both give minute 29442352. Before 1970 floor still
  // rounds down, where truncation would round up.
  const double minute = std::floor(when / millisPerMinute);
  if (wholeMinutes) {
    for (const auto& written : lastWritten_) {
      if (written.minute == minute && written.offsetMillis == offset) return written.text;
    }
  }
  std::string text = formatDate(dateAndTime(), when);
  if (wholeMinutes) {
    // The front is the older of the two, as a hit does not reorder them.
    if (lastWritten_.size() == 2) lastWritten_.erase(lastWritten_.begin());
    lastWritten_.push_back({minute, offset, text});
  }
  return text;
}

}  // namespace selenar
