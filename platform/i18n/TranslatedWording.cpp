#include "platform/i18n/TranslatedWording.h"

#include <unicode/dcfmtsym.h>
#include <unicode/unistr.h>

#include "platform/i18n/MessageTranslation.h"

namespace selenar {

namespace {

std::string decimalMarkOf(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  const icu::DecimalFormatSymbols symbols(locale, status);
  if (U_FAILURE(status)) return ".";
  std::string mark;
  symbols.getConstSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol).toUTF8String(mark);
  return mark.empty() ? "." : mark;
}

}  // namespace

Wording translatedWording(const icu::Locale& locale) {
  Wording w;
  //: Name of the Moon's phase: shown after the phase symbol in the menu, at the start of the tooltip.
  w.phaseNames[0] = translateUtf8("PhaseName", "New Moon");
  //: Name of the Moon's phase: shown after the phase symbol in the menu, at the start of the tooltip.
  w.phaseNames[1] = translateUtf8("PhaseName", "Waxing Crescent");
  //: Name of the Moon's phase. Half of the disk lit, before full.
  w.phaseNames[2] = translateUtf8("PhaseName", "First Quarter");
  //: Name of the Moon's phase. More than half lit, before full.
  w.phaseNames[3] = translateUtf8("PhaseName", "Waxing Gibbous");
  //: Name of the Moon's phase.
  w.phaseNames[4] = translateUtf8("PhaseName", "Full Moon");
  //: Name of the Moon's phase. More than half lit, after full.
  w.phaseNames[5] = translateUtf8("PhaseName", "Waning Gibbous");
  //: Name of the Moon's phase. Half of the disk lit, after full.
  w.phaseNames[6] = translateUtf8("PhaseName", "Last Quarter");
  //: Name of the Moon's phase.
  w.phaseNames[7] = translateUtf8("PhaseName", "Waning Crescent");
  //: Menu line: %1 is a whole percentage, 0 to 100.
  w.illumination = translateUtf8("Menu", "Illumination: %1%");
  w.age = [](int wholeDays) {
    //: Menu line: days since the last new moon. %1 always has one decimal (3.5), already written with
    //: the language's decimal mark; the form is chosen by the whole days before it.
    return translateUtf8("Menu", "Moon age: %1 days", nullptr, wholeDays);
  };
  //: Menu line: %1 is a medium date and a short time.
  w.nextNewMoon = translateUtf8("Menu", "Next New Moon: %1");
  //: Menu line: %1 is a medium date and a short time.
  w.nextFullMoon = translateUtf8("Menu", "Next Full Moon: %1");
  //: Tooltip, after the phase name and a dash: %1 is a whole percentage.
  w.tooltipIlluminated = translateUtf8("Tooltip", "%1% illuminated");
  //: Event line: %1 is a short time.
  w.eventToday = {translateUtf8("Menu", "New Moon today at %1"), translateUtf8("Menu", "Full Moon today at %1")};
  //: Event line: %1 is a short time.
  w.eventTomorrow = {translateUtf8("Menu", "New Moon tomorrow at %1"),
                     translateUtf8("Menu", "Full Moon tomorrow at %1")};
  //: Event line: %1 is a medium date and a short time.
  w.eventOnDate = {translateUtf8("Menu", "New Moon %1"), translateUtf8("Menu", "Full Moon %1")};
  //: Notification summary: the event is due later today.
  w.noticeToday = {translateUtf8("Notice", "New Moon today"), translateUtf8("Notice", "Full Moon today")};
  //: Notification summary: the event is due tomorrow.
  w.noticeTomorrow = {translateUtf8("Notice", "New Moon tomorrow"), translateUtf8("Notice", "Full Moon tomorrow")};
  //: Notification summary when the event is neither today nor tomorrow: %1 is a medium date.
  w.noticeOnDate = {translateUtf8("Notice", "New Moon on %1"), translateUtf8("Notice", "Full Moon on %1")};
  //: Notification body under the summary: %1 is the event's short time, %2 the Moon's illumination now as a whole
  //: percentage.
  w.noticeBody = translateUtf8("Notice", "at %1 \u00B7 %2% illuminated");
  // English keeps its full stop whatever the locale, as it always did.
  if (translationsLoaded()) w.decimalMark = decimalMarkOf(locale);
  return w;
}

}  // namespace selenar
