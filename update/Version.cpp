/*
 * Orders dotted versions by number, not as text, by turning each into a list of integers and
 * letting the first difference decide. So "1.10" is newer than "1.9", because 10 exceeds 9.
 */
#include "update/Version.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace selenar {

namespace {

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// A piece converts only when the whole of it is an optional sign and at least one digit.
std::int64_t pieceValue(std::string_view piece) {
  std::string_view digits = piece;
  if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
  // Checked by hand because from_chars stops at the first non-digit and would read "3b" as 3.
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), isAsciiDigit)) return 0;
  // from_chars takes a leading minus but not a plus.
  const std::string_view number = piece.front() == '+' ? digits : piece;
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // With only digits left, this catches range: 9223372036854775808 is one too large and becomes 0.
  if (error != std::errc{} || end != number.data() + number.size()) return 0;
  return value;
}

std::vector<std::int64_t> pieces(std::string_view version) {
  std::vector<std::int64_t> values;
  while (!version.empty()) {
    const auto dot = version.find('.');
    const auto piece = version.substr(0, dot);
    // Skipping empty pieces makes "1..2" the same list as "1.2".
    if (!piece.empty()) values.push_back(pieceValue(piece));
    if (dot == std::string_view::npos) break;
    version.remove_prefix(dot + 1);
  }
  return values;
}

}  // namespace

bool isNewer(std::string_view candidate, std::string_view than) {
  const auto mine = pieces(candidate);
  const auto theirs = pieces(than);
  const auto count = std::max(mine.size(), theirs.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::int64_t a = i < mine.size() ? mine[i] : 0;
    const std::int64_t b = i < theirs.size() ? theirs[i] : 0;
    // A negative piece ranks below a missing one: "1.-1" is older than "1", as -1 is less than 0.
    if (a != b) return a > b;
  }
  return false;
}

}  // namespace selenar
