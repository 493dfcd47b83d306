#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace selenar {

// The sentences the menu, the tooltip and --print are made of, as whole templates in one language
// (UTF-8; %1 marks where the value goes). The defaults are the English texts; a translated set
// comes from the platform layer, so that the word order is the translator's.
struct Wording {
  // Indexed by SelenarName's raw value.
  std::array<std::string, 8> phaseNames = {"New Moon",  "Waxing Crescent", "First Quarter", "Waxing Gibbous",
                                           "Full Moon", "Waning Gibbous",  "Last Quarter",  "Waning Crescent"};
  std::string illumination = "Illumination: %1%";
  // The age template for the given whole days (languages choose the plural form by it).
  std::function<std::string(int wholeDays)> age = [](int) { return std::string("Moon age: %1 days"); };
  std::string decimalMark = ".";
  std::string nextNewMoon = "Next New Moon: %1";
  std::string nextFullMoon = "Next Full Moon: %1";
  std::string tooltipIlluminated = "%1% illuminated";
  // Indexed by MoonEvent: new moon, then full moon.
  std::array<std::string, 2> eventToday = {"New Moon today at %1", "Full Moon today at %1"};
  std::array<std::string, 2> eventTomorrow = {"New Moon tomorrow at %1", "Full Moon tomorrow at %1"};
  std::array<std::string, 2> eventOnDate = {"New Moon %1", "Full Moon %1"};
  // The desktop notice of an event: its summary names the event and its day (%1 the medium
  // date on another day); its body says when and how much of the Moon is lit now (%1 the short
  // time, %2 the whole percentage).
  std::array<std::string, 2> noticeToday = {"New Moon today", "Full Moon today"};
  std::array<std::string, 2> noticeTomorrow = {"New Moon tomorrow", "Full Moon tomorrow"};
  std::array<std::string, 2> noticeOnDate = {"New Moon on %1", "Full Moon on %1"};
  std::string noticeBody = "at %1 \u00B7 %2% illuminated";
};

// The English wording: the texts as they were before any translation.
const Wording& englishWording();

// The template with every "%1" replaced by value.
std::string fillIn(std::string_view pattern, std::string_view value);

// The template with every "%1" replaced by the first value, "%2" by the second and so on (up to
// nine), in one pass, so that a value holding "%2" stays as it is; other "%" signs stay.
std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace selenar
