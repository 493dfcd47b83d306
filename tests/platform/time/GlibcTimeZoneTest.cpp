#include <gtest/gtest.h>

#include <unicode/gregocal.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/time/GlibcTimeZone.h"

namespace selenar {
namespace {

// Sets TZ for one case and puts the test's own back afterwards.
class ScopedTz {
 public:
  explicit ScopedTz(const char* value)
      : saved_(std::getenv("TZ") ? std::optional<std::string>(std::getenv("TZ")) : std::nullopt) {
    ::setenv("TZ", value, 1);
    ::tzset();
  }
  ~ScopedTz() {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> saved_;
};

long glibcOffset(std::time_t t) {
  std::tm local{};
  ::localtime_r(&t, &local);
  return local.tm_gmtoff;
}

// Every second at which glibc's offset changes within [from, to), found hour by hour and then
// narrowed to the second.
std::vector<std::time_t> changesBetween(std::time_t from, std::time_t to) {
  std::vector<std::time_t> changes;
  for (std::time_t t = from; t + 3600 <= to; t += 3600) {
    if (glibcOffset(t) == glibcOffset(t + 3600)) continue;
    std::time_t before = t;
    std::time_t after = t + 3600;
    while (after - before > 1) {
      const std::time_t middle = before + (after - before) / 2;
      (glibcOffset(middle) == glibcOffset(before) ? before : after) = middle;
    }
    changes.push_back(after);
  }
  return changes;
}

// The wall time ICU's calendar shows at `t` in `zone`, as "YYYY-MM-DD hh:mm:ss".
std::string icuWallTime(const icu::TimeZone& zone, std::time_t t) {
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(zone, status);
  calendar.setTime(static_cast<UDate>(t) * 1000.0, status);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", calendar.get(UCAL_YEAR, status),
                calendar.get(UCAL_MONTH, status) + 1, calendar.get(UCAL_DATE, status),
                calendar.get(UCAL_HOUR_OF_DAY, status), calendar.get(UCAL_MINUTE, status),
                calendar.get(UCAL_SECOND, status));
  EXPECT_TRUE(U_SUCCESS(status)) << u_errorName(status);
  return text;
}

std::string glibcWallTime(std::time_t t) {
  std::tm local{};
  ::localtime_r(&t, &local);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

struct ZoneCase {
  const char* tz;
  int changesPerYear;  // offset changes glibc makes in 2023
  const char* needsFile = nullptr;
};

// Every form of TZ the C library reads, and instants on both sides of each change it makes,
// in 2023, in 2262 (beyond std::chrono's nanosecond clock) and in 9999.
TEST(GlibcTimeZone, GivesTheWallTimesLocaltimeGives) {
  const ZoneCase cases[] = {
      {"CET-1CEST,M3.5.0,M10.5.0/3", 2},
      {"NPT-5:45", 0},
      {"<+0545>-5:45", 0},
      {"<-03>3", 0},
      {"JST-9", 0},
      {"AEST-10AEDT,M10.1.0,M4.1.0/3", 2},          // daylight time across the new year
      {"<+1030>-10:30<+11>-11,M10.1.0,M4.1.0", 2},  // half an hour of daylight saving
      {"IST-2IDT,M3.4.4/26,M10.5.0", 2},            // a change at hour 26 of its day
      {"<-02>2<-01>,M3.5.0/-1,M10.5.0/0", 2},       // a change at hour -1
      {"WART4WARST,J1/0,J365/25", -1},              // daylight time (almost) all year, as glibc reads it
      {"XST5XDT", 2},                               // daylight saving without rules
      {"not a zone at all", 0},                     // glibc: UTC
      {"", 0},
      {"Europe/Berlin", 2, "/usr/share/zoneinfo/Europe/Berlin"},
      {":Europe/London", 2, "/usr/share/zoneinfo/Europe/London"},
      {"/usr/share/zoneinfo/America/Sao_Paulo", 0, "/usr/share/zoneinfo/America/Sao_Paulo"},
      {":", -1, "/etc/localtime"},  // whatever the machine's zone does
  };
  const std::time_t years[] = {1672531200 /* 2023 */, 9183110400 /* 2261 */, 253370764800 /* 9999 */};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("TZ=") + c.tz);
    if (c.needsFile && !std::filesystem::exists(c.needsFile)) {
      ADD_FAILURE() << c.needsFile << " is missing (Debian package tzdata)";
      continue;
    }
    const ScopedTz tz(c.tz);
    const GlibcTimeZone zone(c.tz);
    for (const std::time_t yearStart : years) {
      const std::time_t yearEnd = yearStart + 366 * 86400;
      const auto changes = changesBetween(yearStart, yearEnd);
      if (c.changesPerYear >= 0 && yearStart == years[0]) {
        EXPECT_EQ(static_cast<int>(changes.size()), c.changesPerYear);
      }
      std::vector<std::time_t> instants = {yearStart, yearStart + 200 * 86400 + 12345};
      for (const std::time_t change : changes) {
        for (const std::time_t delta : {-3601, -1, 0, 1, 3599}) instants.push_back(change + delta);
      }
      for (const std::time_t t : instants) EXPECT_EQ(icuWallTime(zone, t), glibcWallTime(t)) << "at " << t;
    }
  }
}

// A wall time set in the calendar names the instant glibc shows as that wall time, on both
// sides of the spring change (02:00 to 03:00 does not exist that night).
TEST(GlibcTimeZone, AWallTimeSetInTheCalendarReadsBackTheSame) {
  const ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
  const GlibcTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
  UErrorCode status = U_ZERO_ERROR;
  icu::GregorianCalendar calendar(zone, status);
  for (const int hour : {0, 1, 3, 4, 12, 23}) {
    SCOPED_TRACE(hour);
    calendar.clear();
    calendar.set(2023, UCAL_MARCH, 26, hour, 30, 0);
    const auto at = static_cast<std::time_t>(calendar.getTime(status) / 1000.0);
    char expected[32];
    std::snprintf(expected, sizeof expected, "2023-03-26 %02d:30:00", hour);
    EXPECT_EQ(glibcWallTime(at), expected);
  }
  EXPECT_TRUE(U_SUCCESS(status));
  EXPECT_TRUE(zone.useDaylightTime());
  EXPECT_TRUE(zone.inDaylightTime(1688212800000.0, status));   // 2023-07-01
  EXPECT_FALSE(zone.inDaylightTime(1704110400000.0, status));  // 2024-01-01
  const std::unique_ptr<icu::TimeZone> copy(zone.clone());
  EXPECT_TRUE(*copy == zone);
  EXPECT_TRUE(copy->hasSameRules(zone));
}

}  // namespace
}  // namespace selenar
