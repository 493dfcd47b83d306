/*
 * Chooses which coming new or full moon to announce and writes the sentence for it. highlight
 * measures in seconds, but menuTitle goes by calendar days: eventDay sorts the event into today,
 * tomorrow or another day, which decides the template and the date format. An event inside the
 * 24-hour window can therefore be today's or tomorrow's. The helpers set times on clones, so the
 * calendar shared through the formats keeps its own time.
 */
#include "moon/UpcomingEvent.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include <unicode/datefmt.h>
#include <unicode/unistr.h>

#include "moon/DateFormats.h"
#include "moon/IcuText.h"

namespace selenar {

HighlightSettings HighlightSettings::load(const BoolSettingsSource& from) {
  HighlightSettings settings;
  // value_or replaces an absent key only; a stored false stays false.
  settings.highlightFullMoon = from.boolValue(highlightFullMoonKey).value_or(true);
  settings.highlightNewMoon = from.boolValue(highlightNewMoonKey).value_or(true);
  return settings;
}

namespace UpcomingEvent {

namespace {

// The calendar's local day of an instant; nullopt when the calendar cannot place it.
std::optional<int32_t> localDay(const icu::Calendar& calendar, UDate when) {
  std::unique_ptr<icu::Calendar> cal(calendar.clone());
  if (!cal) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(when, status);
  // The Julian day field counts local days in the calendar's time zone, whatever the calendar system.
  const int32_t day = cal->get(UCAL_JULIAN_DAY, status);
  // ICU calls do nothing once status holds a failure, so this one check covers setTime and get.
  if (U_FAILURE(status)) return std::nullopt;
  return day;
}

bool sameDay(const icu::Calendar& calendar, UDate a, UDate b) {
  const auto dayA = localDay(calendar, a);
  // Two failed lookups are both nullopt and would compare equal; testing dayA first keeps them
  // from counting as the same day.
  return dayA && dayA == localDay(calendar, b);
}

// now plus one calendar day (not 24 hours), as the calendar's arithmetic gives it.
std::optional<UDate> addOneDay(const icu::Calendar& calendar, UDate now) {
  std::unique_ptr<icu::Calendar> cal(calendar.clone());
  if (!cal) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  cal->setTime(now, status);
  // Days can last 23 or 25 hours when clocks change. On a 25-hour day, 00:30 plus 24 hours is
  // 23:30 of the same day, while adding a date reaches the next one.
  cal->add(UCAL_DATE, 1, status);
  const UDate tomorrow = cal->getTime(status);
  if (U_FAILURE(status)) return std::nullopt;
  return tomorrow;
}

}  // namespace

std::string_view eventName(MoonEvent event) {
  switch (event) {
    case MoonEvent::newMoon: return "New Moon";
    case MoonEvent::fullMoon: return "Full Moon";
  }
  // Both enumerators return above, so this is reached only by another integer cast to MoonEvent.
  throw std::invalid_argument("not a MoonEvent");
}

std::optional<HighlightedEvent> highlight(Instant at, const HighlightSettings& settings, Instant nextNew,
                                          Instant nextFull) {
  std::optional<HighlightedEvent> chosen;
  const auto consider = [&](MoonEvent event, Instant date) {
    const double lead = toUnixTime(date) - toUnixTime(at);
    // The negated form also rejects a NaN lead, for which both comparisons are false; testing for
    // lead outside the range would let it through.
    if (!(lead > 0.0 && lead <= highlightWindowSeconds)) return;
    // Strictly earlier only: on a tie the candidate considered first (the new moon) stays.
    if (!chosen || date < chosen->date) chosen = HighlightedEvent{event, date};
  };
  if (settings.highlightNewMoon) consider(MoonEvent::newMoon, nextNew);
  if (settings.highlightFullMoon) consider(MoonEvent::fullMoon, nextFull);
  return chosen;
}

EventDay eventDay(Instant at, Instant now, const icu::Calendar& calendar) {
  const UDate atMillis = toIcuDate(at);
  const UDate nowMillis = toIcuDate(now);
  if (sameDay(calendar, atMillis, nowMillis)) return EventDay::today;
  // An event from yesterday, or a day ICU cannot work out, falls through to otherDay, which
  // menuTitle writes with its full date.
  if (const auto tomorrow = addOneDay(calendar, nowMillis); tomorrow && sameDay(calendar, atMillis, *tomorrow)) {
    return EventDay::tomorrow;
  }
  return EventDay::otherDay;
}

std::string menuTitle(MoonEvent event, Instant at, Instant now, const DateFormats& formats, const Wording& wording) {
  // false converts to 0 and true to 1, matching the new moon, full moon order of the wording's
  // pairs.
  const auto index = static_cast<std::size_t>(event == MoonEvent::fullMoon);
  const UDate atMillis = toIcuDate(at);
  // The today and tomorrow templates name the day in words, so they take the time alone; otherDay
  // leaves the switch and takes date and time.
  switch (eventDay(at, now, formats.calendar())) {
    case EventDay::today: return fillIn(wording.eventToday[index], formatDate(formats.timeOfDay(), atMillis));
    case EventDay::tomorrow: return fillIn(wording.eventTomorrow[index], formatDate(formats.timeOfDay(), atMillis));
    case EventDay::otherDay: break;
  }
  return fillIn(wording.eventOnDate[index], formatDate(formats.dateAndTime(), atMillis));
}

}  // namespace UpcomingEvent

}  // namespace selenar
