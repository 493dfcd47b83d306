/*
 * Trims spaces and tabs, lowers the case and compares the whole word, so " Yes " gives true and
 * "yes please" nullopt.
 */
#include "platform/ports/Settings.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace selenar {

std::optional<bool> parseBooleanWord(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  // Blank or empty text must end here: substr would throw on npos.
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
  std::string lower(text);
  // The unsigned char keeps bytes from 0x80 up, such as asciiOrMark's, from reaching tolower as
  // negative values, which is undefined.
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "true" || lower == "yes" || lower == "on" || lower == "1") return true;
  if (lower == "false" || lower == "no" || lower == "off" || lower == "0") return false;
  return std::nullopt;
}

}  // namespace selenar
