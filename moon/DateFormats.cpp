#include "moon/DateFormats.h"

#include <stdexcept>
#include <string>

#include "moon/IcuText.h"

namespace selenar {

DateFormats::DateFormats(const icu::Locale& locale, const icu::TimeZone& zone)
    : locale_(locale), zone_(zone.clone()) {
  if (!zone_) throw std::runtime_error("no memory for a copy of the time zone");
}

DateFormats::~DateFormats() = default;

const icu::Calendar& DateFormats::calendar() const {
  if (!calendar_) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.reset(icu::Calendar::createInstance(*zone_, locale_, status));
    if (U_FAILURE(status) || !calendar_) {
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

}  // namespace selenar
