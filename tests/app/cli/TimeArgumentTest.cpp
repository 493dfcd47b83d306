/*
 * Feeds time texts to parseTimeArgument, which answers with a variant: an Instant for a text that
 * names one moment, otherwise a std::string with the reason. Accepted texts are turned back into
 * Unix seconds and compared with a table, while refused ones need only hold the string. The last
 * test pins both ends of the calendar range and the wording of that refusal.
 */
#include "app/TimeArgument.h"

#include <gtest/gtest.h>

#include <string>

namespace selenar {
namespace {

TEST(TimeArgument, AcceptsIsoWithAZoneAndUnixSeconds) {
  // The offset is subtracted to reach UTC: 23:13:20+01:00 and 17:13:20-0500 both mean 22:13:20Z,
  // 1700000000. Seconds left out count as zero, so 22:13Z gives 20 less.
  const std::pair<const char*, double> cases[] = {
      {"2023-11-14T22:13:20Z", 1700000000},
      {"2023-11-14t22:13:20z", 1700000000},
      {"2023-11-14 22:13:20Z", 1700000000},
      {"2023-11-14T23:13:20+01:00", 1700000000},
      {"2023-11-14T17:13:20-0500", 1700000000},
      {"2023-11-15T03:43:20+05:30", 1700000000},
      {"2023-11-14T23:13:20+01", 1700000000},
      {"2023-11-14T22:13Z", 1699999980},
      {"2023-11-14T22:13:20.25Z", 1700000000.25},
      {"2023-11-14T22:13:20,5Z", 1700000000.5},
      {"1970-01-01T00:00:00Z", 0},
      {"1969-12-31T23:59:59Z", -1},
      {"2024-02-29T12:00:00Z", 1709208000},
      {"1700000000", 1700000000},
      {"1700000000.5", 1700000000.5},
      {"-86400", -86400},
      {"1.7e9", 1.7e9},
      {"0", 0},
  };
  for (const auto& [text, unixTime] : cases) {
    const auto parsed = parseTimeArgument(text);
    // The message may ask for the string because gtest evaluates it only on failure; with an
    // Instant inside, std::get would throw.
    ASSERT_TRUE(std::holds_alternative<Instant>(parsed)) << text << ": " << std::get<std::string>(parsed);
    EXPECT_DOUBLE_EQ(toUnixTime(std::get<Instant>(parsed)), unixTime) << text;
  }
}

TEST(TimeArgument, RefusesGarbageZonelessAndNonFiniteTimes) {
  const char* cases[] = {
      "",
      "now",
      "tomorrow",
      "2023-11-14T22:13:20",    // no zone: which one?
      "2023-11-14",             // no time
      "2023-11-14T22:13:20+1",  // offset needs two digits
      "2023-11-14T22:13:20+24:00",
      "2023-11-14T22:13:20+01:60",
      "2023-02-29T12:00:00Z",  // not a leap year
      "2023-13-01T00:00:00Z",
      "2023-11-31T00:00:00Z",
      "2023-11-14T24:00:00Z",
      "2023-11-14T22:60:00Z",
      "2023-11-14T22:13:60Z",
      "2023-11-14T22:13:20.Z",
      "2023-11-14T22:13:20Zjunk",
      "23-11-14T22:13:20Z",
      " 1700000000",
      "1700000000 ",
      "+1700000000",
      "0x10",
      "1700000000s",
      "inf",
      "-inf",
      "infinity",
      "nan",
      "NaN",
      "1e400",
      "1e300",  // finite but no calendar reaches it
      "-1e12",
      "--print",
  };
  for (const char* text : cases) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseTimeArgument(text))) << "accepted '" << text << "'";
  }
}

TEST(TimeArgument, KeepsToTheYears1To9999) {
  EXPECT_TRUE(std::holds_alternative<Instant>(parseTimeArgument("0001-01-01T00:00:00Z")));
  EXPECT_TRUE(std::holds_alternative<Instant>(parseTimeArgument("9999-12-31T23:59:59Z")));
  EXPECT_TRUE(std::holds_alternative<std::string>(parseTimeArgument("0000-12-31T23:59:59Z")));
  // The range applies after the offset: this is 00:59:59Z on 1 January 10000.
  EXPECT_TRUE(std::holds_alternative<std::string>(parseTimeArgument("9999-12-31T23:59:59-01:00")));
  // One second past the last accepted moment, 253402300799.
  EXPECT_EQ(std::get<std::string>(parseTimeArgument("253402300800")), "lies outside the years 1 to 9999");
}

}  // namespace
}  // namespace selenar
