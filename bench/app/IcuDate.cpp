/*
 * Formats the current time with ICU's default-locale formatter and returns it as UTF-8.
 */
#include "bench/app/IcuDate.h"

#include <unicode/datefmt.h>
#include <unicode/unistr.h>

#include <memory>

namespace selenar::bench {

std::string formattedNow() {
  // The factory passes ownership to the caller, hence the unique_ptr.
  const std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(icu::DateFormat::kMedium, icu::DateFormat::kShort));
  if (!format) return {};
  icu::UnicodeString text;
  format->format(icu::Calendar::getNow(), text);
  std::string out;
  return text.toUTF8String(out);
}

}  // namespace selenar::bench
