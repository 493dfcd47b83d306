/*
 * Checks how the environment turns into a locale for times and a time zone. Two tables pin down
 * the steps that take plain arguments: choosing one name among three variables, and mapping a
 * POSIX locale name to an ICU one. The later tests put real variables in place with ScopedEnv and
 * then ask userTimeLocale and systemTimeZone, so the variables have to be set before the call.
 */
#include "platform/time/UserLocale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <unicode/unistr.h>

namespace selenar {
namespace {

// Null and empty count alike as not set, and with nothing set the answer is an empty string.
TEST(TimeLocaleName, TakesTheFirstNonEmptyOfLcAllLcTimeLang) {
  const struct {
    const char *lcAll, *lcTime, *lang, *expected;
  } cases[] = {
      {"fr_FR.UTF-8", "de_DE.UTF-8", "en_US.UTF-8", "fr_FR.UTF-8"},
      {nullptr, "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
      {"", "de_DE.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
      {"", "", "en_US.UTF-8", "en_US.UTF-8"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(timeLocaleName(c.lcAll, c.lcTime, c.lang), c.expected);
}

// The codeset is dropped, and a modifier survives only as a script: "sr_RS@latin" gives
// "sr_Latn_RS", while "@euro" vanishes. Names that are malformed or unknown, such as "xx_YY", fall
// back to en_150.
TEST(IcuLocaleForPosixName, MapsPosixNamesToIcuLocales) {
  const std::pair<const char*, const char*> cases[] = {
      {"de_DE.UTF-8", "de_DE"},
      {"en_US.utf8", "en_US"},
      {"en_GB", "en_GB"},
      {"fr", "fr"},
      {"de_DE.UTF-8@euro", "de_DE"},
      {"sr_RS@latin", "sr_Latn_RS"},
      {"uz_UZ.UTF-8@cyrillic", "uz_Cyrl_UZ"},
      {"es_419.UTF-8", "es_419"},
      {"C", "en_150"},
      {"C.UTF-8", "en_150"},
      {"C.utf8", "en_150"},
      {"POSIX", "en_150"},
      {"", "en_150"},
      {"garbage!!", "en_150"},
      {"../../etc/passwd", "en_150"},
      {"xx_YY.UTF-8", "en_150"},
      {"de_DEU", "en_150"},
  };
  for (const auto& [posix, icuName] : cases) EXPECT_STREQ(icuLocaleForPosixName(posix).getName(), icuName) << posix;
}

// Sets or unsets one environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // Copied, because setenv may invalidate the text getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    // Null removes the variable, while "" sets it to an empty value, a difference the TZ tests
    // depend on.
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(UserTimeLocale, ReadsTheEnvironment) {
  // Removed first, since LC_ALL would outrank the LC_TIME under test.
  ScopedEnv lcAll("LC_ALL", nullptr);
  ScopedEnv lcTime("LC_TIME", "de_AT.UTF-8");
  ScopedEnv lang("LANG", "en_US.UTF-8");
  EXPECT_STREQ(userTimeLocale().getName(), "de_AT");
}

std::string zoneId(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  zone.getID(id);
  std::string utf8;
  return id.toUTF8String(utf8);
}

TEST(SystemTimeZone, FollowsTz) {
  const struct {
    const char* tz;
    const char* id;
    bool daylightSaving;
  } cases[] = {
      {"Europe/Berlin", "Europe/Berlin", true},
      {":America/New_York", "America/New_York", true},
      {"UTC", "UTC", false},
      {"", "UTC", false},
      {"/usr/share/zoneinfo/Europe/Berlin", "Europe/Berlin", true},
      {":/usr/share/zoneinfo/America/New_York", "America/New_York", true},
  };
  for (const auto& c : cases) {
    // Lives for one round, so each case starts from the original TZ.
    ScopedEnv tz("TZ", c.tz);
    const auto zone = systemTimeZone();
    ASSERT_TRUE(zone);
    EXPECT_EQ(zoneId(*zone), c.id) << c.tz;
    EXPECT_EQ(static_cast<bool>(zone->useDaylightTime()), c.daylightSaving) << c.tz;
  }
}

// The host's zone can be any, so only a non-empty ID is required.
TEST(SystemTimeZone, WithoutTzIsAZoneOfTheHost) {
  ScopedEnv tz("TZ", nullptr);
  const auto zone = systemTimeZone();
  ASSERT_TRUE(zone);
  EXPECT_FALSE(zoneId(*zone).empty());
}

}  // namespace
}  // namespace selenar
