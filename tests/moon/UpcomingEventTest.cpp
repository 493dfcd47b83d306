/*
 * Checks how the program decides which moon event to announce and how it words the announcement.
 * Two flags are loaded from a settings source; highlight weighs them against the current time and
 * the next new and full moon; menuTitle turns the chosen event into text for a locale and zone.
 * Each stage is tested alone on handmade input, so a failure points at one stage. The title cases
 * are given as UTC instants, and the expected text shows which local day they fall on.
 */
#include "moon/UpcomingEvent.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/moon/TestTime.h"

namespace selenar {
namespace {

using testing::utc;

// A settings store that keeps absent keys absent and records the order of reads.
class MapSettings final : public BoolSettingsSource {
 public:
  // The transparent comparator lets find take a string_view directly; with the default one the
  // lookup below would not compile.
  std::map<std::string, bool, std::less<>> values;
  // It is mutable because the interface makes reading a const operation, yet each read has to be
  // recorded.
  mutable std::vector<std::string> reads;

  std::optional<bool> boolValue(std::string_view key) const override {
    // The key is noted before the lookup, so reads of absent keys are listed as well.
    reads.emplace_back(key);
    const auto it = values.find(key);
    // An empty optional keeps "never stored" apart from a stored false. The default of true
    // depends on that difference.
    if (it == values.end()) return std::nullopt;
    return it->second;
  }
};

TEST(HighlightSettings, AbsentKeysCountAsTrueStoredValuesAreKept) {
  const struct {
    std::map<std::string, bool, std::less<>> stored;
    HighlightSettings expected;
  } cases[] = {
      {{}, {.highlightFullMoon = true, .highlightNewMoon = true}},
      {{{"highlightFullMoon", false}}, {.highlightFullMoon = false, .highlightNewMoon = true}},
      {{{"highlightNewMoon", false}}, {.highlightFullMoon = true, .highlightNewMoon = false}},
      {{{"highlightFullMoon", true}, {"highlightNewMoon", true}},
       {.highlightFullMoon = true, .highlightNewMoon = true}},
      {{{"highlightFullMoon", false}, {"highlightNewMoon", false}},
       {.highlightFullMoon = false, .highlightNewMoon = false}},
  };
  for (const auto& c : cases) {
    // A new store for each case starts with an empty list of reads.
    MapSettings store;
    store.values = c.stored;
    EXPECT_EQ(HighlightSettings::load(store), c.expected);
    // Both keys must be read once each and in this order, even when the first is stored as false.
    EXPECT_EQ(store.reads, (std::vector<std::string>{"highlightFullMoon", "highlightNewMoon"}));
  }
}

constexpr HighlightSettings bothOn{.highlightFullMoon = true, .highlightNewMoon = true};
constexpr HighlightSettings onlyNew{.highlightFullMoon = false, .highlightNewMoon = true};
constexpr HighlightSettings onlyFull{.highlightFullMoon = true, .highlightNewMoon = false};
constexpr HighlightSettings bothOff{.highlightFullMoon = false, .highlightNewMoon = false};

// The window leaves out the present instant and includes the one exactly 86400 s ahead; half a
// second more is out. A disabled event must be dropped before the earlier one is picked: with only
// new moons on, a full moon in one hour must not hide a new moon in two.
TEST(Highlight, PicksTheEnabledEventInsideTheOpenClosedWindow) {
  const double at = 1.7e9;
  // Ten days ahead is well outside the window, so an event placed here cannot affect the outcome
  // of a case.
  const double far = at + 10 * 86400.0;
  const struct {
    const char* what;
    HighlightSettings settings;
    double nextNew, nextFull;
    std::optional<MoonEvent> expected;
  } cases[] = {
      {"new moon exactly 86400 s ahead is in", bothOn, at + 86400.0, far, MoonEvent::newMoon},
      {"86400.5 s ahead is out", bothOn, at + 86400.5, far, std::nullopt},
      {"full moon one second ahead", bothOn, far, at + 1, MoonEvent::fullMoon},
      {"at the instant itself is out", bothOn, at, far, std::nullopt},
      {"a search result 30 s early is out", bothOn, far, at - 30, std::nullopt},
      {"the past is out", bothOn, at - 86400.0, at - 3600, std::nullopt},
      {"both inside: the earlier wins", bothOn, at + 7200, at + 3600, MoonEvent::fullMoon},
      {"both inside: the earlier new moon wins", bothOn, at + 3600, at + 7200, MoonEvent::newMoon},
      {"a tie goes to the new moon", bothOn, at + 3600, at + 3600, MoonEvent::newMoon},
      {"new-moon flag off", onlyFull, at + 3600, far, std::nullopt},
      {"full-moon flag off", onlyNew, far, at + 3600, std::nullopt},
      {"full-moon flag off, the new moon still counts", onlyNew, at + 7200, at + 3600, MoonEvent::newMoon},
      {"both off", bothOff, at + 3600, at + 3600, std::nullopt},
      {"only new on: a full moon in 3 h, a new moon in 15 days", onlyNew, at + 15 * 86400.0, at + 3 * 3600.0,
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto got = UpcomingEvent::highlight(fromUnixTime(at), c.settings, fromUnixTime(c.nextNew),
                                              fromUnixTime(c.nextFull));
    // This must end the test on a mismatch, because the lines below dereference both optionals.
    ASSERT_EQ(got.has_value(), c.expected.has_value());
    if (!got) continue;
    EXPECT_EQ(got->event, *c.expected);
    // The returned date has to be the very instant passed in for the chosen event, with no
    // rounding to a minute or day.
    EXPECT_EQ(got->date, fromUnixTime(*c.expected == MoonEvent::newMoon ? c.nextNew : c.nextFull));
  }
}

TEST(EventName, NamesBothEvents) {
  EXPECT_EQ(UpcomingEvent::eventName(MoonEvent::newMoon), "New Moon");
  EXPECT_EQ(UpcomingEvent::eventName(MoonEvent::fullMoon), "Full Moon");
}

struct TitleCase {
  // This text serves for failure messages only. The generated test names use the case index
  // instead, because GoogleTest allows just letters, digits and underscores in names and these
  // descriptions contain spaces.
  const char* what;
  const char* locale;
  const char* zone;
  MoonEvent event;
  // The instant of the event. It may lie before now: an event at 1:00 AM seen at 8:00 AM on the
  // same local day is still worded as today.
  Instant at;
  Instant now;
  // The words stay English in both locales; only the form of the date and time follows the locale,
  // as in 9:15 PM against 21:15.
  const char* expected;
};

// GoogleTest finds this through argument-dependent lookup, so it has to sit in the namespace of
// TitleCase. Without it a failure would show the raw bytes of the struct.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.what; }

class MenuTitle : public ::testing::TestWithParam<TitleCase> {};

TEST_P(MenuTitle, NamesTheDayInTheCalendarsZone) {
  const TitleCase& c = GetParam();
  const icu::Locale locale(c.locale);
  // The zone is a temporary that is destroyed at the end of this statement, so the formats must
  // not hold on to a reference to it. The same instant can fall on different days: 02:15 UTC on
  // November 27 is still the evening of the 26th in New York but already the 27th in Berlin.
  const DateFormats formats(locale, *testing::zone(c.zone));
  EXPECT_EQ(UpcomingEvent::menuTitle(c.event, c.at, c.now, formats), c.expected);
}

// New York is UTC-5 in winter, UTC-4 in summer; Berlin UTC+1 and UTC+2.
INSTANTIATE_TEST_SUITE_P(
    Forms, MenuTitle,
    ::testing::Values(
        TitleCase{"en_US today", "en_US", "America/New_York", MoonEvent::fullMoon, utc(2023, 11, 27, 2, 15),
                  utc(2023, 11, 26, 13, 0), "Full Moon today at 9:15" NNBSP "PM"},
        TitleCase{"en_US earlier the same day", "en_US", "America/New_York", MoonEvent::newMoon,
                  utc(2023, 11, 26, 6, 0), utc(2023, 11, 26, 13, 0), "New Moon today at 1:00" NNBSP "AM"},
        TitleCase{"en_US tomorrow", "en_US", "America/New_York", MoonEvent::newMoon, utc(2023, 11, 27, 9, 10),
                  utc(2023, 11, 27, 3, 0), "New Moon tomorrow at 4:10" NNBSP "AM"},
        TitleCase{"en_US midnight starting tomorrow", "en_US", "America/New_York", MoonEvent::fullMoon,
                  utc(2023, 11, 27, 5, 0), utc(2023, 11, 26, 13, 0), "Full Moon tomorrow at 12:00" NNBSP "AM"},
        TitleCase{"en_US midnight starting today", "en_US", "America/New_York", MoonEvent::fullMoon,
                  utc(2023, 11, 26, 5, 0), utc(2023, 11, 26, 13, 0), "Full Moon today at 12:00" NNBSP "AM"},
        TitleCase{"en_US one second before midnight", "en_US", "America/New_York", MoonEvent::fullMoon,
                  utc(2023, 11, 27, 4, 59, 59), utc(2023, 11, 26, 13, 0), "Full Moon today at 11:59" NNBSP "PM"},
        TitleCase{"en_US day after tomorrow", "en_US", "America/New_York", MoonEvent::fullMoon, utc(2023, 11, 28, 6, 0),
                  utc(2023, 11, 26, 13, 0), "Full Moon Nov 28, 2023, 1:00" NNBSP "AM"},
        TitleCase{"en_US spring forward: 24 h ahead is the day after tomorrow", "en_US", "America/New_York",
                  MoonEvent::fullMoon, utc(2024, 3, 11, 4, 30), utc(2024, 3, 10, 4, 30),
                  "Full Moon Mar 11, 2024, 12:30" NNBSP "AM"},
        TitleCase{"en_US spring forward: tomorrow across the gap", "en_US", "America/New_York", MoonEvent::newMoon,
                  utc(2024, 3, 10, 8, 0), utc(2024, 3, 9, 7, 30), "New Moon tomorrow at 4:00" NNBSP "AM"},
        TitleCase{"en_US fall back: 23.5 h ahead is still today", "en_US", "America/New_York", MoonEvent::newMoon,
                  utc(2023, 11, 6, 4, 0), utc(2023, 11, 5, 4, 30), "New Moon today at 11:00" NNBSP "PM"},
        TitleCase{"en_US fall back: the repeated hour", "en_US", "America/New_York", MoonEvent::fullMoon,
                  utc(2023, 11, 5, 6, 30), utc(2023, 11, 4, 12, 0), "Full Moon tomorrow at 1:30" NNBSP "AM"},
        TitleCase{"de_DE today", "de_DE", "Europe/Berlin", MoonEvent::newMoon, utc(2023, 12, 12, 20, 15),
                  utc(2023, 12, 12, 8, 0), "New Moon today at 21:15"},
        TitleCase{"de_DE tomorrow", "de_DE", "Europe/Berlin", MoonEvent::newMoon, utc(2023, 12, 13, 0, 30),
                  utc(2023, 12, 12, 8, 0), "New Moon tomorrow at 01:30"},
        TitleCase{"de_DE midnight starting tomorrow", "de_DE", "Europe/Berlin", MoonEvent::fullMoon,
                  utc(2023, 12, 12, 23, 0), utc(2023, 12, 12, 8, 0), "Full Moon tomorrow at 00:00"},
        TitleCase{"de_DE day after tomorrow", "de_DE", "Europe/Berlin", MoonEvent::fullMoon, utc(2023, 12, 14, 9, 0),
                  utc(2023, 12, 12, 8, 0), "Full Moon 14.12.2023, 10:00"},
        TitleCase{"de_DE spring forward: 24 h ahead is the day after tomorrow", "de_DE", "Europe/Berlin",
                  MoonEvent::fullMoon, utc(2024, 3, 31, 22, 30), utc(2024, 3, 30, 22, 30),
                  "Full Moon 01.04.2024, 00:30"},
        TitleCase{"de_DE spring forward: tomorrow after the gap", "de_DE", "Europe/Berlin", MoonEvent::newMoon,
                  utc(2024, 3, 31, 1, 0), utc(2024, 3, 30, 12, 0), "New Moon tomorrow at 03:00"},
        TitleCase{"de_DE fall back: 23.5 h ahead is still today", "de_DE", "Europe/Berlin", MoonEvent::newMoon,
                  utc(2023, 10, 29, 22, 30), utc(2023, 10, 28, 23, 0), "New Moon today at 23:30"},
        TitleCase{"the zone, not the locale, decides the day", "en_US", "Europe/Berlin", MoonEvent::fullMoon,
                  utc(2023, 11, 27, 2, 15), utc(2023, 11, 26, 13, 0), "Full Moon tomorrow at 3:15" NNBSP "AM"},
        TitleCase{"de_DE in New York", "de_DE", "America/New_York", MoonEvent::fullMoon, utc(2023, 11, 27, 2, 15),
                  utc(2023, 11, 26, 13, 0), "Full Moon today at 21:15"}),
    [](const ::testing::TestParamInfo<TitleCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace selenar
