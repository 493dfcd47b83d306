/*
 * Checks when a new or full moon is announced, what the notice says, and how the last announcement
 * is remembered. A table tries eventToNotify on fixed instants. A simulation then joins the parts:
 * phase searches give the upcoming event, eventToNotify decides, and storedInstant writes a text
 * that parseStoredInstant turns back into the last announcement at the next refresh. The remaining
 * tests pin the notice's wording by locale and time zone, and the range of stored texts that are
 * accepted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "moon/EventNotice.h"
#include "moon/SelenarCalculator.h"
#include "moon/UpcomingEvent.h"
#include "tests/moon/TestTime.h"

namespace selenar {
namespace {

using EventNotice::eventToNotify;

// A whole number of seconds, so that it equals the instant read back from its stored text.
constexpr double kFullAt = 1766541120.0;  // an instant standing for a full moon
constexpr double kDay = 86400.0;

std::optional<Instant> at(double unixTime) { return fromUnixTime(unixTime); }

// One decision: the inputs of eventToNotify and whether it should give a notice. An empty found
// means that no event is near, an empty lastNotified that nothing has been announced yet.
struct Case {
  const char* name;
  std::optional<HighlightedEvent> found;
  HighlightSettings highlight;
  bool notifyEvents;
  std::optional<Instant> lastNotified;
  bool notifies;
  friend void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }
};

const HighlightedEvent kFull{MoonEvent::fullMoon, fromUnixTime(kFullAt)};
// Has the same instant as kFull, so the rows that use it differ in the kind of event and not in
// time.
const HighlightedEvent kNew{MoonEvent::newMoon, fromUnixTime(kFullAt)};
// The first flag is for the full moon, the second for the new moon.
constexpr HighlightSettings kBoth{true, true};
constexpr HighlightSettings kFullOnly{true, false};
constexpr HighlightSettings kNewOnly{false, true};

class EventNoticeDecision : public ::testing::TestWithParam<Case> {};

// A notice must also be the found event unchanged, both kind and date.
TEST_P(EventNoticeDecision, NotifiesOnlyAChosenEventNotYetAnnounced) {
  const Case& c = GetParam();
  const auto decided = eventToNotify(c.found, c.highlight, c.notifyEvents, c.lastNotified);
  EXPECT_EQ(decided.has_value(), c.notifies);
  if (decided) {
    EXPECT_EQ(*decided, *c.found);
  }
}

// The stored rows show that distance decides, not order or exact equality. An event 0.6 seconds or
// 5 hours from the stored instant counts as the same one; at 14.8 days it counts as another,
// whether the stored one is earlier or later.
INSTANTIATE_TEST_SUITE_P(
    Table, EventNoticeDecision,
    ::testing::Values(Case{"FirstFullMoon", kFull, kBoth, true, std::nullopt, true},
                      Case{"FirstNewMoon", kNew, kNewOnly, true, std::nullopt, true},
                      Case{"ToggleOff", kFull, kBoth, false, std::nullopt, false},
                      Case{"NothingFound", std::nullopt, kBoth, true, std::nullopt, false},
                      Case{"FullMoonNotChosen", kFull, kNewOnly, true, std::nullopt, false},
                      Case{"NewMoonNotChosen", kNew, kFullOnly, true, std::nullopt, false},
                      Case{"SameEventStored", kFull, kBoth, true, at(kFullAt), false},
                      // One phase search may land a moment from the last; the stored value is whole seconds.
                      Case{"SameEventSecondsApart", kFull, kBoth, true, at(kFullAt - 0.6), false},
                      Case{"SameEventHoursApart", kFull, kBoth, true, at(kFullAt + 5 * 3600), false},
                      Case{"PreviousFullMoonStored", kFull, kBoth, true, at(kFullAt - 29.5 * kDay), true},
                      Case{"PreviousNewMoonStored", kFull, kBoth, true, at(kFullAt - 14.8 * kDay), true},
                      // The clock was set back past a stored event: this one was never announced.
                      Case{"LaterEventStored", kFull, kBoth, true, at(kFullAt + 14.8 * kDay), true}),
    [](const auto& info) { return std::string(info.param.name); });

// Refreshes every half hour for two months, with a restart between each (the stored text read
// back): each new and full moon is announced exactly once, and only while it is highlighted.
TEST(EventNoticeAcrossRefreshes, AnnouncesEachHighlightedEventOnce) {
  for (const HighlightSettings highlight : {kBoth, kFullOnly, kNewOnly}) {
    SCOPED_TRACE(::testing::Message() << "full=" << highlight.highlightFullMoon
                                      << " new=" << highlight.highlightNewMoon);
    // The only thing kept from one refresh to the next, as after a restart. It begins empty for
    // each highlight setting.
    std::optional<std::string> stored;
    std::vector<HighlightedEvent> notices;
    // Rounding to the hour lets searches that land moments apart count as one event.
    std::set<long long> highlightedEvents;  // by the hour of their instant
    const double start = 1767225600.0;      // 2026-01-01T00:00:00Z
    // 60 days in steps of 1800 seconds make 2880 refreshes.
    for (double now = start; now < start + 60 * kDay; now += 1800.0) {
      // The first argument is the phase angle in degrees: 0 for new moon, 180 for full moon.
      const Instant nextNew = fromUnixTime(SelenarCalculator::nextPhaseTime(0.0, now));
      const Instant nextFull = fromUnixTime(SelenarCalculator::nextPhaseTime(180.0, now));
      const auto found = UpcomingEvent::highlight(fromUnixTime(now), highlight, nextNew, nextFull);
      // Recorded whether or not a notice follows, so the sizes compared below differ if an event
      // was missed or announced twice.
      if (found) highlightedEvents.insert(std::llround(toUnixTime(found->date) / 3600.0));

      const std::optional<Instant> last = stored ? EventNotice::parseStoredInstant(*stored) : std::nullopt;
      if (const auto notice = eventToNotify(found, highlight, true, last)) {
        notices.push_back(*notice);
        // Stored only along with a notice. The refresh half an hour later finds the same event,
        // reads this back and stays silent.
        stored = EventNotice::storedInstant(notice->date);
      }
    }
    // Two months hold at least two of each event.
    const std::size_t chosenKinds = (highlight.highlightFullMoon ? 1 : 0) + (highlight.highlightNewMoon ? 1 : 0);
    // That makes at least 4 notices with both events chosen and at least 2 with one.
    EXPECT_GE(notices.size(), 2 * chosenKinds);
    EXPECT_EQ(notices.size(), highlightedEvents.size());
    for (std::size_t i = 1; i < notices.size(); ++i) {
      // New and full moon are about 14.8 days apart, so a gap of a week or less would mean that
      // one event was announced twice.
      EXPECT_GT(toUnixTime(notices[i].date) - toUnixTime(notices[i - 1].date), 7 * kDay);
    }
    for (const auto& notice : notices) {
      EXPECT_TRUE(notice.event == MoonEvent::fullMoon ? highlight.highlightFullMoon : highlight.highlightNewMoon);
    }
  }
}

// One notice. The zone decides which local day both now and the event fall on, and with it the
// choice between today, tomorrow and a date.
struct NoticeCase {
  const char* name;
  const char* locale;
  const char* zone;
  HighlightedEvent event;
  Instant now;
  int percentage;
  EventNotice::NoticeText expected;
  friend void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }
};

class NoticeText : public ::testing::TestWithParam<NoticeCase> {};

// The summary is short enough for a notification list to show whole; the time goes to the body.
TEST_P(NoticeText, NamesTheEventAndDayAboveWhenAndHowMuch) {
  const NoticeCase& c = GetParam();
  const DateFormats formats(icu::Locale(c.locale), *testing::zone(c.zone));
  // Compares summary and body together, since expected holds both.
  EXPECT_EQ(EventNotice::noticeText(c.event, c.now, c.percentage, formats), c.expected);
}

// New York is UTC-5 in winter.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Forms, NoticeText,
    ::testing::Values(
        NoticeCase{"Tomorrow24Hour", "en_GB", "UTC", {MoonEvent::fullMoon, testing::utc(2023, 11, 27, 9, 10)},
                   testing::utc(2023, 11, 26, 12, 0), 99, {"Full Moon tomorrow", "at 09:10 \u00B7 99% illuminated"}},
        NoticeCase{"TodayInTheUsersZone", "en_US", "America/New_York",
                   {MoonEvent::newMoon, testing::utc(2023, 12, 13, 4, 32)}, testing::utc(2023, 12, 12, 13, 0), 1,
                   {"New Moon today", "at 11:32" NNBSP "PM \u00B7 1% illuminated"}},
        // Midnight in New York: the next local day, though UTC calls it the same one.
        NoticeCase{"MidnightStartsTomorrow", "en_US", "America/New_York",
                   {MoonEvent::fullMoon, testing::utc(2023, 11, 27, 5, 0)}, testing::utc(2023, 11, 26, 13, 0), 97,
                   {"Full Moon tomorrow", "at 12:00" NNBSP "AM \u00B7 97% illuminated"}},
        NoticeCase{"OtherDayNamesTheDate", "en_US", "America/New_York",
                   {MoonEvent::fullMoon, testing::utc(2023, 11, 28, 6, 0)}, testing::utc(2023, 11, 26, 13, 0), 96,
                   {"Full Moon on Nov 28, 2023", "at 1:00" NNBSP "AM \u00B7 96% illuminated"}},
        NoticeCase{"ZeroAndHundred", "en_GB", "UTC", {MoonEvent::newMoon, testing::utc(2023, 11, 27, 0, 0)},
                   testing::utc(2023, 11, 26, 23, 59), 0, {"New Moon tomorrow", "at 00:00 \u00B7 0% illuminated"}}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

// Another language's sentences keep their own order; the values go where its placeholders are.
TEST(NoticeTextWording, FillsTheTranslatorsTemplates) {
  // noticeOnDate holds the new moon's template first, then the full moon's. In noticeBody %1 is
  // the time and %2 the number; the percent sign after %2 is plain text. 23:32 UTC on 14 December
  // is 00:32 on the 15th in Berlin, three days after now, so the date form is used.
  Wording wording;
  wording.noticeOnDate = {"%1: new", "%1: full"};
  wording.noticeBody = "%2% lit, at %1";
  const DateFormats formats(icu::Locale("de_DE"), *testing::zone("Europe/Berlin"));
  const auto text = EventNotice::noticeText({MoonEvent::newMoon, testing::utc(2023, 12, 14, 23, 32)},
                                            testing::utc(2023, 12, 12, 12, 0), 3, formats, wording);
  EXPECT_EQ(text.summary, "15.12.2023: new");
  EXPECT_EQ(text.body, "3% lit, at 00:32");
}

TEST(EventNoticeStoredInstant, IsWholeUnixSecondsAndReadsBack) {
  // The 0.4 seconds are dropped, and an instant before 1970 keeps its minus sign.
  EXPECT_EQ(EventNotice::storedInstant(fromUnixTime(kFullAt + 0.4)), "1766541120");
  EXPECT_EQ(EventNotice::storedInstant(fromUnixTime(-1.0)), "-1");
  EXPECT_EQ(EventNotice::parseStoredInstant("1766541120"), at(kFullAt));
}

// The accepted range runs from 0001-01-01 00:00:00 to 9999-12-31 23:59:59 UTC, and one second
// beyond either end is refused. The whole text must be a number: a leading space or plus sign, a
// fraction or a trailing letter spoils it. The last text is too large for a 64-bit integer.
TEST(EventNoticeStoredInstant, RefusesAnythingButSecondsInTheYearsOneTo9999) {
  const struct {
    const char* text;
    bool valid;
  } cases[] = {
      // clang-format off
      {"", false},           {"abc", false},          {"12x", false},
      {" 12", false},        {"+12", false},          {"1.5", false},
      {"0", true},           {"-62135596800", true},  {"-62135596801", false},
      {"253402300799", true}, {"253402300800", false}, {"99999999999999999999", false},
      // clang-format on
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EventNotice::parseStoredInstant(c.text).has_value(), c.valid) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace selenar
