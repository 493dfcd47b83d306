/*
 * Builds compact JSON by appending to one string. compactJsonObject orders the members and drops
 * repeated keys, then passes keys and text values through jsonString, which adds the quotes and
 * escapes. Numbers go in unquoted, in decimal.
 */
#include "app/JsonLine.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace selenar {

std::string jsonString(std::string_view utf8) {
  std::string out = "\"";
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  int32_t i = 0;
  while (i < length) {
    const int32_t start = i;
    UChar32 c = 0;
    // Moves i past at least one byte, so the loop ends even on broken input; c is negative for a
    // malformed sequence.
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      // As QString::fromUtf8: one replacement character for each byte of the broken sequence.
      for (int32_t b = start; b < i; ++b) out += "\xEF\xBF\xBD";
    } else if (c == '"') {
      out += "\\\"";
    } else if (c == '\\') {
      out += "\\\\";
    } else if (c < 0x20) {
      switch (c) {
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
          char escape[8];
          std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
          out += escape;
        }
      }
    } else {
      out.append(utf8.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  return out + "\"";
}

// std::string compares bytes as unsigned values, which for UTF-8 is code point order.
std::string compactJsonObject(std::vector<JsonMember> members) {
  // Stable, so that of a repeated key the last one given ends last and wins below.
  std::stable_sort(members.begin(), members.end(),
                   [](const JsonMember& a, const JsonMember& b) { return a.key < b.key; });
  std::string out = "{";
  for (auto member = members.begin(); member != members.end(); ++member) {
    // Equal keys are neighbours after the sort, so all but the last are skipped: a=1, b=2, a=3
    // gives {"a":3,"b":2}.
    if (std::next(member) != members.end() && std::next(member)->key == member->key) continue;
    if (out.size() > 1) out += ",";
    out += jsonString(member->key) + ":";
    if (const auto* text = std::get_if<std::string>(&member->value)) {
      out += jsonString(*text);
    } else {
      out += std::to_string(std::get<long long>(member->value));
    }
  }
  return out + "}";
}

}  // namespace selenar
