#pragma once

#include <memory>
#include <string>

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "moon/Instant.h"

namespace selenar {

// ICU counts milliseconds since the Unix epoch.
inline UDate toIcuDate(Instant instant) { return toUnixTime(instant) * 1000.0; }

// A DateFormat with ICU's date and time styles (kNone to leave one out) in locale, showing zone.
// Throws std::runtime_error when ICU cannot make one at all (missing data, no memory); an
// unknown locale is not such a case, ICU falls back to its root data.
std::unique_ptr<icu::DateFormat> makeDateFormat(icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle,
                                                const icu::Locale& locale, const icu::TimeZone& zone);

// The formatted instant as UTF-8.
std::string formatDate(const icu::DateFormat& format, UDate when);

}  // namespace selenar
