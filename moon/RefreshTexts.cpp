/*
 * Turns one instant into the values and strings that a refresh displays. A snapshot of the Moon
 * and two phase searches come first, then the choice of event, which needs both search results,
 * and last the strings. The event title is built once and reused in the event line and the
 * tooltip, so these texts agree. informationLines later picks the menu rows out of the finished
 * struct without computing anything again.
 */
#include "moon/RefreshTexts.h"

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include "moon/IcuText.h"

namespace selenar {

namespace {

constexpr std::string_view emDashSeparator = " \u2014 ";
constexpr std::string_view eventBullet = "\u25CF ";

// "%.1f" with the given decimal mark whatever the process locale: to_chars never consults it.
std::string formatOneDecimal(double value, std::string_view decimalMark) {
  // Room for the longest fixed form of any double (309 integer digits), so to_chars cannot fail.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
  // result.ptr is one past the last character written and so bounds the text inside the much
  // larger buffer.
  std::string text(buffer.data(), result.ptr);
  // An infinity or NaN is written without a point, hence the check. With "," as the mark, 3.46 is
  // written as "3.5" and becomes "3,5"; the mark may be longer than one byte.
  if (const auto point = text.find('.'); point != std::string::npos) text.replace(point, 1, decimalMark);
  return text;
}

}  // namespace

RefreshTexts composeRefreshTexts(Instant now, const HighlightSettings& settings, const icu::Locale& locale,
                                 const icu::TimeZone& zone, const Wording& wording) {
  // The result owns its strings, so these formats may end with the call.
  const DateFormats formats(locale, zone);
  return composeRefreshTexts(now, settings, formats, wording);
}

RefreshTexts composeRefreshTexts(Instant now, const HighlightSettings& settings, const DateFormats& formats,
                                 const Wording& wording) {
  const SelenarInfo snapshot = SelenarCalculator::snapshot(now);
  const int percentage = illuminationPercent(snapshot);
  const double nowUnix = toUnixTime(now);
  // The targets are elongations in degrees. Both searches start from the same now, so either event
  // may come first: at elongation 90 the full moon is nearer.
  const Instant nextNew = fromUnixTime(SelenarCalculator::nextPhaseTime(0.0, nowUnix));
  const Instant nextFull = fromUnixTime(SelenarCalculator::nextPhaseTime(180.0, nowUnix));
  const std::optional<HighlightedEvent> highlighted = UpcomingEvent::highlight(now, settings, nextNew, nextFull);

  // The raw value is 0 to 7 and there are eight names, so at() stays in range. The name comes from
  // wording, not from the fixed English displayName().
  const std::string& displayName = wording.phaseNames.at(static_cast<std::size_t>(snapshot.phase.rawValue()));
  const std::string percent = std::to_string(percentage);
  std::string tooltip = displayName + std::string(emDashSeparator) + fillIn(wording.tooltipIlluminated, percent);

  std::string eventTitle;
  std::string eventLine;
  if (highlighted) {
    eventTitle = UpcomingEvent::menuTitle(highlighted->event, highlighted->date, now, formats, wording);
    eventLine = std::string(eventBullet) + eventTitle;
    // These lines copy eventTitle, so they must stay ahead of the move into the result.
    tooltip += std::string(emDashSeparator) + eventTitle;
  }

  // The age template is chosen by the whole days, cut and not rounded: an age of 3.46 asks for the
  // template for 3 and shows 3.5. wording.age must hold a callable, since calling an empty
  // std::function throws.
  return RefreshTexts{
      .snapshot = snapshot,
      .percentage = percentage,
      .nextNewMoon = nextNew,
      .nextFullMoon = nextFull,
      .highlighted = highlighted,
      .showsEventLine = highlighted.has_value(),
      .eventTitle = std::move(eventTitle),
      .eventLine = std::move(eventLine),
      .phaseLine = std::string(snapshot.phase.symbol()) + " " + displayName,
      .illuminationLine = fillIn(wording.illumination, percent),
      .ageLine = fillIn(wording.age(static_cast<int>(snapshot.age)),
                        formatOneDecimal(snapshot.age, wording.decimalMark)),
      .nextNewMoonLine = fillIn(wording.nextNewMoon, formats.dateAndTimeText(toIcuDate(nextNew))),
      .nextFullMoonLine = fillIn(wording.nextFullMoon, formats.dateAndTimeText(toIcuDate(nextFull))),
      .tooltip = std::move(tooltip),
  };
}

std::vector<std::string> informationLines(const RefreshTexts& texts) {
  std::vector<std::string> lines;
  if (texts.showsEventLine) lines.push_back(texts.eventLine);
  // The list has six entries with an event and five without, so a row's index depends on
  // showsEventLine.
  lines.insert(lines.end(),
               {texts.phaseLine, texts.illuminationLine, texts.ageLine, texts.nextNewMoonLine, texts.nextFullMoonLine});
  return lines;
}

}  // namespace selenar
