/*
 * Decides whether a new or full moon is announced, words the notice and converts the event's
 * instant to and from text. eventToNotify compares the event with the last one announced, whose
 * stored text storedInstant writes and parseStoredInstant reads. No state is kept here, so the
 * caller must store the instant after a notice for later calls to stay quiet.
 */
#include "moon/EventNotice.h"

#include <charconv>
#include <cmath>
#include <cstdint>

#include "moon/IcuText.h"

namespace selenar::EventNotice {

namespace {

// 0001-01-01T00:00:00Z and 9999-12-31T23:59:59Z.
constexpr std::int64_t earliestStored = -62135596800;
constexpr std::int64_t latestStored = 253402300799;

bool isChosen(MoonEvent event, const HighlightSettings& highlight) {
  return event == MoonEvent::fullMoon ? highlight.highlightFullMoon : highlight.highlightNewMoon;
}

}  // namespace

std::optional<HighlightedEvent> eventToNotify(const std::optional<HighlightedEvent>& found,
                                              const HighlightSettings& highlight, bool notifyEvents,
                                              std::optional<Instant> lastNotified) {
  if (!notifyEvents || !found) return std::nullopt;
  // The highlight already follows the choice; checked again so that a notice never announces an
  // event the user turned off, whoever found it.
  if (!isChosen(found->event, highlight)) return std::nullopt;
  // The distance counts in both directions, as a later search may land earlier. The limit is 21600
  // seconds: 21599 apart is the same event, 21600 a new one.
  if (lastNotified && std::abs(toUnixTime(found->date) - toUnixTime(*lastNotified)) < sameEventToleranceSeconds) {
    return std::nullopt;
  }
  return found;
}

NoticeText noticeText(const HighlightedEvent& event, Instant now, int percentage, const DateFormats& formats,
                      const Wording& wording) {
  // The wording arrays hold the new moon at 0 and the full moon at 1.
  const auto index = static_cast<std::size_t>(event.event == MoonEvent::fullMoon);
  const UDate when = toIcuDate(event.date);
  std::string summary;
  switch (UpcomingEvent::eventDay(event.date, now, formats.calendar())) {
    case UpcomingEvent::EventDay::today: summary = wording.noticeToday[index]; break;
    case UpcomingEvent::EventDay::tomorrow: summary = wording.noticeTomorrow[index]; break;
    case UpcomingEvent::EventDay::otherDay:
      summary = fillIn(wording.noticeOnDate[index], formatDate(formats.dateOnly(), when));
      break;
  }
  return {std::move(summary),
          fillIn(wording.noticeBody, {formatDate(formats.timeOfDay(), when), std::to_string(percentage)})};
}

std::string storedInstant(Instant event) {
  // Rounds to the nearest second, far finer than the tolerance eventToNotify allows.
  return std::to_string(static_cast<std::int64_t>(std::llround(toUnixTime(event))));
}

std::optional<Instant> parseStoredInstant(std::string_view text) {
  std::int64_t seconds = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, error] = std::from_chars(text.data(), end, seconds);
  // from_chars stops at the first character it cannot use, so "12x" parses as 12 and is refused
  // only because ptr falls short of end.
  if (text.empty() || error != std::errc{} || ptr != end) return std::nullopt;
  if (seconds < earliestStored || seconds > latestStored) return std::nullopt;
  return fromUnixTime(static_cast<double>(seconds));
}

}  // namespace selenar::EventNotice
