#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <unicode/calendar.h>
#include <unicode/locid.h>

#include "moon/DateFormats.h"
#include "moon/Instant.h"
#include "moon/SettingsSource.h"
#include "moon/Wording.h"

namespace selenar {

// The two events the menu can announce.
enum class MoonEvent { newMoon, fullMoon };

// The user's choice of events to announce. A key that was never written counts as true.
struct HighlightSettings {
  static constexpr std::string_view highlightFullMoonKey = "highlightFullMoon";
  static constexpr std::string_view highlightNewMoonKey = "highlightNewMoon";

  bool highlightFullMoon = true;
  bool highlightNewMoon = true;

  // Reads "highlightFullMoon" first, then "highlightNewMoon"; an absent key gives true.
  static HighlightSettings load(const BoolSettingsSource& from);

  friend bool operator==(const HighlightSettings&, const HighlightSettings&) = default;
};

// The one event chosen for announcement, with its instant.
struct HighlightedEvent {
  MoonEvent event;
  Instant date;

  friend bool operator==(const HighlightedEvent&, const HighlightedEvent&) = default;
};

namespace UpcomingEvent {

// An event is announced when it lies in (at, at + 86400 s].
inline constexpr double highlightWindowSeconds = 86400.0;

// "New Moon" or "Full Moon".
std::string_view eventName(MoonEvent event);

// The enabled event due within the window; the earlier one when both are, the new moon on a tie.
std::optional<HighlightedEvent> highlight(Instant at, const HighlightSettings& settings, Instant nextNew,
                                          Instant nextFull);

// Which day an event falls on, seen from now: the same local day, the next one, or any other.
enum class EventDay { today, tomorrow, otherDay };

// The day of `at` as seen from `now`, in the calendar's days and zone. Tomorrow is now plus one
// calendar day (not 24 hours); a calendar that cannot add the day gives otherDay.
EventDay eventDay(Instant at, Instant now, const icu::Calendar& calendar);

// "Full Moon today at 9:15 PM", "New Moon tomorrow at 06:02" or "Full Moon Dec 12, 2023, 11:30 PM"
// (UTF-8). Days begin and end as formats' calendar and zone say; the time and date parts are
// written with its kept formats; the sentence is wording's. Throws std::runtime_error only when
// ICU cannot create a formatter at all (its data is missing or memory is exhausted).
std::string menuTitle(MoonEvent event, Instant at, Instant now, const DateFormats& formats,
                      const Wording& wording = englishWording());

}  // namespace UpcomingEvent

}  // namespace selenar
