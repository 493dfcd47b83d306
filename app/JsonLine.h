#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace selenar {

// One member of a JSON object: a text (UTF-8) or a whole number.
struct JsonMember {
  std::string key;
  std::variant<std::string, long long> value;
};

// The object as QJsonDocument::toJson(QJsonDocument::Compact) writes it, byte for byte: no blanks,
// the keys in QJsonObject's order (sorted; by code point, which is its order for keys without
// characters beyond U+FFFF) and each once, the last value of a repeated key winning.
std::string compactJsonObject(std::vector<JsonMember> members);

// A JSON string as Qt writes one: '"' and '\' escaped, \b \f \n \r \t, other control characters
// as \u00xx, everything else as UTF-8; each byte of a sequence that is not UTF-8 becomes U+FFFD.
std::string jsonString(std::string_view utf8);

}  // namespace selenar
