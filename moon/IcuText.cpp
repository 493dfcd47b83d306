/*
 * Creates ICU date formats tied to a given zone and turns their output into UTF-8 strings.
 */
#include "moon/IcuText.h"

#include <stdexcept>

#include <unicode/unistr.h>

namespace selenar {

std::unique_ptr<icu::DateFormat> makeDateFormat(icu::DateFormat::EStyle dateStyle, icu::DateFormat::EStyle timeStyle,
                                                const icu::Locale& locale, const icu::TimeZone& zone) {
  std::unique_ptr<icu::DateFormat> format(icu::DateFormat::createDateTimeInstance(dateStyle, timeStyle, locale));
  if (!format) throw std::runtime_error("ICU could not create a date formatter for " + std::string(locale.getName()));
  // A new format starts in the process's default zone; without this call its dates would ignore
  // the zone passed in.
  format->setTimeZone(zone);
  return format;
}

std::string formatDate(const icu::DateFormat& format, UDate when) {
  icu::UnicodeString text;
  format.format(when, text);
  // toUTF8String appends to its argument, so it needs an empty string.
  std::string utf8;
  text.toUTF8String(utf8);
  return utf8;
}

}  // namespace selenar
