/*
 * Supplies the English templates and fills numbered placeholders in a single left-to-right pass.
 */
#include "moon/Wording.h"

namespace selenar {

const Wording& englishWording() {
  static const Wording english;
  return english;
}

std::string fillIn(std::string_view pattern, std::string_view value) { return fillIn(pattern, {value}); }

std::string fillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    const auto number = static_cast<std::size_t>(next - '0');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && number <= values.size()) {
      out += values.begin()[number - 1];
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

}  // namespace selenar
