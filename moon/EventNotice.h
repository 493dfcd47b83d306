#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "moon/DateFormats.h"
#include "moon/Instant.h"
#include "moon/UpcomingEvent.h"
#include "moon/Wording.h"

// The desktop notice of a new or full moon: whether a refresh sends one. It is sent once per
// event; the event's instant is stored, so a second refresh, a wake or a restart stays quiet.
namespace selenar::EventNotice {

// Turns the notice on; a key that was never written counts as false (no notices).
inline constexpr std::string_view notifyEventsKey = "notifyEvents";
// Holds the instant of the last event notified, as whole Unix seconds.
inline constexpr std::string_view lastNotifiedEventKey = "lastNotifiedEvent";

// Two instants this close name the same event: one phase search may put it a moment apart from
// the next, while a new and a full moon are always days apart.
inline constexpr double sameEventToleranceSeconds = 6 * 3600.0;

// The event this refresh should announce, or nullopt. found is the event the refresh highlights
// (UpcomingEvent::highlight); highlight is the user's choice of events, notifyEvents the stored
// toggle, lastNotified the stored instant of the last event announced (nullopt when none is
// stored or it cannot be read).
std::optional<HighlightedEvent> eventToNotify(const std::optional<HighlightedEvent>& found,
                                              const HighlightSettings& highlight, bool notifyEvents,
                                              std::optional<Instant> lastNotified);

// What the notice says (UTF-8): the summary names the event and its day ("Full Moon tomorrow"),
// the body when it comes and how much of the Moon is lit now ("at 09:10 · 99% illuminated").
struct NoticeText {
  std::string summary;
  std::string body;

  friend bool operator==(const NoticeText&, const NoticeText&) = default;
};

// The notice of `event` as seen at `now`, with `percentage` the Moon's illumination now. Days
// begin and end as formats' calendar and zone say; times and dates are written with its kept
// formats; the sentences are wording's. Throws std::runtime_error only when ICU cannot make a
// formatter at all.
NoticeText noticeText(const HighlightedEvent& event, Instant now, int percentage, const DateFormats& formats,
                      const Wording& wording = englishWording());

// The stored form of an event's instant: whole Unix seconds, "1766541120".
std::string storedInstant(Instant event);

// Reads the stored form back; nullopt for anything but an optional minus sign and digits that
// give a time in the years 1 to 9999.
std::optional<Instant> parseStoredInstant(std::string_view text);

}  // namespace selenar::EventNotice
