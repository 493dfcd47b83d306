#pragma once

#include <optional>
#include <string>
#include <vector>

#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "moon/DateFormats.h"
#include "moon/Instant.h"
#include "moon/SelenarCalculator.h"
#include "moon/UpcomingEvent.h"
#include "moon/Wording.h"

namespace selenar {

// Everything one refresh shows, computed from one instant: the values behind the icon and menu,
// and every information text (UTF-8).
struct RefreshTexts {
  SelenarInfo snapshot;
  int percentage = 0;  // illuminationPercent(snapshot)
  Instant nextNewMoon;
  Instant nextFullMoon;
  std::optional<HighlightedEvent> highlighted;  // the event due within 24 hours, if any

  bool showsEventLine = false;   // exactly when highlighted has a value
  std::string eventTitle;        // menuTitle of the highlighted event; empty when none
  std::string eventLine;         // "● " + eventTitle; empty when none
  std::string phaseLine;         // symbol, a space, display name
  std::string illuminationLine;  // "Illumination: 42%"
  std::string ageLine;           // "Moon age: 3.5 days", with the wording's decimal mark
  std::string nextNewMoonLine;   // "Next New Moon: " + medium date and short time
  std::string nextFullMoonLine;  // "Next Full Moon: " + medium date and short time
  std::string tooltip;           // "Full Moon — 100% illuminated" [+ " — " + eventTitle]
};

// Composes one refresh for now. Dates are written in locale and zone; days for the event title
// begin and end in zone, in locale's calendar; the sentences are wording's. Throws std::runtime_error only when ICU
// cannot create a calendar or formatter at all (its data is missing or memory is exhausted).
RefreshTexts composeRefreshTexts(Instant now, const HighlightSettings& settings, const icu::Locale& locale,
                                 const icu::TimeZone& zone, const Wording& wording = englishWording());
// The same in formats' locale and zone, written with its kept formats: what a long-running process
// that refreshes again and again calls.
RefreshTexts composeRefreshTexts(Instant now, const HighlightSettings& settings, const DateFormats& formats,
                                 const Wording& wording = englishWording());

// The menu's information lines top to bottom: the event line only while it shows, then phase,
// illumination, age, next new moon, next full moon.
std::vector<std::string> informationLines(const RefreshTexts& texts);

}  // namespace selenar
