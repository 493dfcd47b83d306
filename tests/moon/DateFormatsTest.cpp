#include "moon/DateFormats.h"

#include <gtest/gtest.h>

#include <unicode/smpdtfmt.h>

#include <string>

#include "moon/IcuText.h"
#include "tests/moon/TestTime.h"

namespace selenar {
namespace {

// The date and time of the menu show no seconds in any locale ICU has: texts of one minute are
// the same, which is what lets DateFormats give a text again.
TEST(DateFormats, NoLocaleShowsSecondsInTheDateAndTime) {
  int32_t count = 0;
  const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
  ASSERT_GT(count, 100);
  const auto utc = testing::zone("UTC");
  for (int32_t i = 0; i < count; ++i) {
    const auto format = makeDateFormat(icu::DateFormat::kMedium, icu::DateFormat::kShort, locales[i], *utc);
    const auto* simple = dynamic_cast<const icu::SimpleDateFormat*>(format.get());
    ASSERT_NE(simple, nullptr) << locales[i].getName();
    icu::UnicodeString pattern;
    simple->toPattern(pattern);
    bool quoted = false;
    for (int32_t c = 0; c < pattern.length(); ++c) {
      if (pattern[c] == u'\'') quoted = !quoted;
      if (!quoted) {
        EXPECT_TRUE(pattern[c] != u's' && pattern[c] != u'S' && pattern[c] != u'A') << locales[i].getName();
      }
    }
  }
}

// Given again or written anew, the text is what ICU writes: within a minute, across a change
// of the zone's offset, and in a zone whose offset then had seconds.
TEST(DateFormats, ATextGivenAgainIsWhatICUWrites) {
  struct Case {
    const char* zone;
    double unixTime;
  };
  const Case cases[] = {
      {"UTC", 1700000000},
      {"Asia/Kathmandu", 1701076246},
      {"Europe/Berlin", 1698541200 - 30},  // half a minute before summer time ended in 2023
      {"Europe/Berlin", 1698541200},
      {"Africa/Monrovia", -300000000},  // 1960, 44 min 30 s behind UTC
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.zone << " " << c.unixTime);
    const DateFormats formats(icu::Locale("en_GB"), *testing::zone(c.zone));
    for (const double seconds : {0.0, 59.9, 0.5, 60.0, 3600.0, 0.0}) {
      const UDate when = (c.unixTime + seconds) * 1000.0;
      EXPECT_EQ(formats.dateAndTimeText(when), formatDate(formats.dateAndTime(), when)) << seconds;
    }
  }
}

}  // namespace
}  // namespace selenar
