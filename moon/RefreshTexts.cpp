#include "moon/RefreshTexts.h"

#include <array>
#include <charconv>
#include <memory>
#include <stdexcept>

#include <unicode/calendar.h>

#include "moon/IcuText.h"

namespace selenar {

namespace {

constexpr std::string_view emDashSeparator = " \u2014 ";
constexpr std::string_view eventBullet = "\u25CF ";

// "%.1f" with a full stop whatever the process locale: to_chars never consults the locale.
std::string formatOneDecimal(double value) {
  // Room for the longest fixed form of any double (309 integer digits), so to_chars cannot fail.
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 1);
  return std::string(buffer.data(), result.ptr);
}

}  // namespace

RefreshTexts composeRefreshTexts(Instant now, const HighlightSettings& settings, const icu::Locale& locale,
                                 const icu::TimeZone& zone) {
  const SelenarInfo snapshot = SelenarCalculator::snapshot(now);
  const int percentage = illuminationPercent(snapshot);
  const double nowUnix = toUnixTime(now);
  const Instant nextNew = fromUnixTime(SelenarCalculator::nextPhaseTime(0.0, nowUnix));
  const Instant nextFull = fromUnixTime(SelenarCalculator::nextPhaseTime(180.0, nowUnix));
  const std::optional<HighlightedEvent> highlighted = UpcomingEvent::highlight(now, settings, nextNew, nextFull);

  std::string displayName(snapshot.phase.displayName());
  std::string tooltip = displayName + std::string(emDashSeparator) + std::to_string(percentage) + "% illuminated";

  std::string eventTitle;
  std::string eventLine;
  if (highlighted) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> calendar(icu::Calendar::createInstance(zone, locale, status));
    if (U_FAILURE(status) || !calendar) {
      throw std::runtime_error(std::string("ICU could not create a calendar: ") + u_errorName(status));
    }
    eventTitle = UpcomingEvent::menuTitle(highlighted->event, highlighted->date, now, *calendar, locale);
    eventLine = std::string(eventBullet) + eventTitle;
    tooltip += std::string(emDashSeparator) + eventTitle;
  }

  const auto eventFormat = makeDateFormat(icu::DateFormat::kMedium, icu::DateFormat::kShort, locale, zone);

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
      .illuminationLine = "Illumination: " + std::to_string(percentage) + "%",
      .ageLine = "Moon age: " + formatOneDecimal(snapshot.age) + " days",
      .nextNewMoonLine = "Next New Moon: " + formatDate(*eventFormat, toIcuDate(nextNew)),
      .nextFullMoonLine = "Next Full Moon: " + formatDate(*eventFormat, toIcuDate(nextFull)),
      .tooltip = std::move(tooltip),
  };
}

std::vector<std::string> informationLines(const RefreshTexts& texts) {
  std::vector<std::string> lines;
  if (texts.showsEventLine) lines.push_back(texts.eventLine);
  lines.insert(lines.end(), {texts.phaseLine, texts.illuminationLine, texts.ageLine, texts.nextNewMoonLine,
                             texts.nextFullMoonLine});
  return lines;
}

}  // namespace selenar
