/*
 * Checks the texts that one refresh composes from an instant, the highlight settings, a locale and
 * a time zone. Most tests go through compose(), which passes a locale and a zone by name, and then
 * compare single fields or the list from informationLines. Two fixed instants serve most of them:
 * one with no event near, and one five hours before a full moon. The rest guard what surroundings
 * could change, such as formats that are reused, the zone's calendar day and the process locale.
 */
#include "moon/RefreshTexts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <utility>

#include "tests/moon/TestTime.h"

namespace selenar {
namespace {

using ::testing::ElementsAre;

// The narrow no-break space that ICU puts before AM and PM in en_US. As a macro it joins the
// string literals beside it.
#define NNBSP "\u202F"

// Takes the struct's default flags, so the tests that expect a highlight also rely on the full
// moon being on by default.
constexpr HighlightSettings bothOn{};
constexpr HighlightSettings bothOff{.highlightFullMoon = false, .highlightNewMoon = false};

// 2023-11-14 22:13:20 UTC: a young moon, the next full moon on 27 November, new moon on 12 December.
const Instant youngMoon = fromUnixTime(1700000000);
// Five hours before the full moon of 2023-11-27 09:10:46 UTC.
const Instant beforeFullMoon = fromUnixTime(1701076246 - 5 * 3600);

RefreshTexts compose(Instant now, const HighlightSettings& settings, const char* locale, const char* zone) {
  return composeRefreshTexts(now, settings, icu::Locale(locale), *testing::zone(zone));
}

// The full moon is about 12.5 days away here, too far to be highlighted, so the event fields stay
// empty and the list has no top line.
TEST(RefreshTexts, WithoutAnEventShowsFiveLinesAndAPlainTooltip) {
  const RefreshTexts texts = compose(youngMoon, bothOn, "en_US", "UTC");
  EXPECT_EQ(texts.snapshot, SelenarCalculator::snapshot(youngMoon));
  EXPECT_EQ(texts.percentage, 3);
  EXPECT_NEAR(toUnixTime(texts.nextNewMoon), 1702423855, 1);
  EXPECT_NEAR(toUnixTime(texts.nextFullMoon), 1701076246, 1);
  EXPECT_EQ(texts.highlighted, std::nullopt);
  EXPECT_FALSE(texts.showsEventLine);
  EXPECT_EQ(texts.eventTitle, "");
  EXPECT_EQ(texts.eventLine, "");
  EXPECT_EQ(texts.tooltip, "New Moon \u2014 3% illuminated");
  EXPECT_THAT(informationLines(texts), ElementsAre("\U0001F311 New Moon", "Illumination: 3%", "Moon age: 1.5 days",
                                                   "Next New Moon: Dec 12, 2023, 11:30" NNBSP "PM",
                                                   "Next Full Moon: Nov 27, 2023, 9:10" NNBSP "AM"));
}

// The event's date must equal nextFullMoon exactly, as both come from one search. The same title
// appears three times: alone, after a bullet as the first of six lines, and at the end of the
// tooltip.
TEST(RefreshTexts, AHighlightedEventAddsTheTopLineAndTheTooltipPart) {
  const RefreshTexts texts = compose(beforeFullMoon, bothOn, "en_US", "UTC");
  ASSERT_TRUE(texts.highlighted.has_value());
  EXPECT_EQ(texts.highlighted->event, MoonEvent::fullMoon);
  EXPECT_EQ(texts.highlighted->date, texts.nextFullMoon);
  EXPECT_TRUE(texts.showsEventLine);
  EXPECT_EQ(texts.eventTitle, "Full Moon today at 9:10" NNBSP "AM");
  EXPECT_EQ(texts.eventLine, "\u25CF Full Moon today at 9:10" NNBSP "AM");
  EXPECT_EQ(texts.tooltip, "Full Moon \u2014 100% illuminated \u2014 Full Moon today at 9:10" NNBSP "AM");
  EXPECT_THAT(informationLines(texts),
              ElementsAre("\u25CF Full Moon today at 9:10" NNBSP "AM", "\U0001F315 Full Moon", "Illumination: 100%",
                          "Moon age: 14.6 days", "Next New Moon: Dec 12, 2023, 11:30" NNBSP "PM",
                          "Next Full Moon: Nov 27, 2023, 9:10" NNBSP "AM"));
}

// The same instant as in the test above, so only the flags can take the event away.
TEST(RefreshTexts, BothFlagsOffNeverHighlight) {
  const RefreshTexts texts = compose(beforeFullMoon, bothOff, "en_US", "UTC");
  EXPECT_EQ(texts.highlighted, std::nullopt);
  EXPECT_FALSE(texts.showsEventLine);
  EXPECT_EQ(texts.tooltip, "Full Moon \u2014 100% illuminated");
  EXPECT_EQ(informationLines(texts).size(), 5u);
}

// Berlin is an hour ahead of UTC in winter: 09:10 becomes 10:10, and the new moon at 23:30 on 12
// December moves to 00:30 on the 13th.
TEST(RefreshTexts, DatesFollowLocaleAndZoneTheAgeKeepsItsFullStop) {
  const RefreshTexts texts = compose(beforeFullMoon, bothOn, "de_DE", "Europe/Berlin");
  EXPECT_EQ(texts.eventLine, "\u25CF Full Moon today at 10:10");
  EXPECT_EQ(texts.ageLine, "Moon age: 14.6 days");
  EXPECT_EQ(texts.nextNewMoonLine, "Next New Moon: 13.12.2023, 00:30");
  EXPECT_EQ(texts.nextFullMoonLine, "Next Full Moon: 27.11.2023, 10:10");
}

// Formats kept over many refreshes (ICU changes how a format writes numbers after its first
// few dates) write what new ones write, the event's title included.
TEST(RefreshTexts, KeptFormatsWriteWhatNewOnesWrite) {
  for (const auto& [locale, zone] : {std::pair{"en_US", "UTC"}, std::pair{"de_DE", "Asia/Tokyo"}}) {
    SCOPED_TRACE(locale);
    const DateFormats formats(icu::Locale(locale), *testing::zone(zone));
    // Hours are subtracted, so the 19 steps run backwards in time, from 55 hours after the full
    // moon to 17 hours before it. That takes in refreshes with and without a highlighted event.
    for (int hours = -60; hours <= 12; hours += 4) {
      const Instant now = fromUnixTime(toUnixTime(beforeFullMoon) - hours * 3600.0);
      const RefreshTexts kept = composeRefreshTexts(now, bothOn, formats);
      const RefreshTexts fresh = compose(now, bothOn, locale, zone);
      EXPECT_EQ(informationLines(kept), informationLines(fresh)) << hours;
      EXPECT_EQ(kept.tooltip, fresh.tooltip) << hours;
    }
  }
}

TEST(RefreshTexts, EventTitleUsesTheZonesDays) {
  // Twelve hours before the full moon: in Tokyo already the morning of its day, in Los Angeles
  // still the afternoon before.
  const Instant now = fromUnixTime(1701076246 - 12 * 3600);
  // The event is at 09:10 UTC on 27 November and now is 21:10 on the 26th. In Tokyo that is 06:10
  // on the 27th, the event's own day; in Los Angeles it is 13:10 on the 26th.
  EXPECT_EQ(compose(now, bothOn, "en_US", "Asia/Tokyo").eventTitle, "Full Moon today at 6:10" NNBSP "PM");
  EXPECT_EQ(compose(now, bothOn, "en_US", "America/Los_Angeles").eventTitle, "Full Moon tomorrow at 1:10" NNBSP "AM");
}

TEST(RefreshTexts, PercentagesAtTheExtremesArePlainIntegers) {
  // Taken from the calculator itself, so the snapshots lie at the very extremes of illumination.
  const double newMoon = SelenarCalculator::nextPhaseTime(0, 1700000000);
  const double fullMoon = SelenarCalculator::nextPhaseTime(180, 1700000000);
  EXPECT_EQ(compose(fromUnixTime(newMoon), bothOff, "en_US", "UTC").illuminationLine, "Illumination: 0%");
  EXPECT_EQ(compose(fromUnixTime(fullMoon), bothOff, "en_US", "UTC").illuminationLine, "Illumination: 100%");
}

// A locale that writes decimal commas in C++ streams, whatever locales the machine has.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  // The character with value 3, not the digit: groups of three digits.
  std::string do_grouping() const override { return "\3"; }
};

TEST(RefreshTexts, AgeWritesAFullStopUnderADecimalCommaProcessLocale) {
  // The locale owns the facet and deletes it, so the new needs no delete. A locale built this way
  // has no name, so the C locale is set separately below.
  const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  // Copied, because later setlocale calls may overwrite the text that the pointer refers to.
  std::string cPrevious = std::setlocale(LC_ALL, nullptr);
  bool cLocaleSet = false;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "fr_FR"}) {
    // setlocale returns null for a locale that isn't installed; the first one that works is kept.
    if (std::setlocale(LC_ALL, name)) {
      cLocaleSet = true;
      break;
    }
  }
  const RefreshTexts texts = compose(youngMoon, bothOn, "de_DE", "Europe/Berlin");
  // Both locales are put back before anything is checked, so that later tests in this process
  // don't inherit them.
  std::setlocale(LC_ALL, cPrevious.c_str());
  std::locale::global(previous);

  EXPECT_EQ(texts.ageLine, "Moon age: 1.5 days");
  if (!cLocaleSet) std::cout << "no decimal-comma C locale installed; checked the C++ locale only\n";
}

TEST(RefreshTexts, AgeRoundsToOneDecimal) {
  // Ages near the end of a lunation and at the quarter: one digit, rounded, no grouping.
  const double lastQuarter = SelenarCalculator::nextPhaseTime(270, 1700000000);
  // Ten minutes before the new moon the age is still about 29.53 days. It must read 29.5 and not
  // have started again from 0.
  const double beforeNew = SelenarCalculator::nextPhaseTime(0, 1700000000) - 600;
  EXPECT_EQ(compose(fromUnixTime(lastQuarter), bothOff, "en_US", "UTC").ageLine, "Moon age: 22.1 days");
  EXPECT_EQ(compose(fromUnixTime(beforeNew), bothOff, "en_US", "UTC").ageLine, "Moon age: 29.5 days");
}

}  // namespace
}  // namespace selenar
