#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/settings/IniFormat.h"

namespace selenar {

inline IniValue textIniValue(std::u16string text) { return IniValue{IniValue::Kind::text, std::move(text), false, {}}; }
inline IniValue otherIniValue() { return IniValue{IniValue::Kind::other, {}, false, {}}; }

// A QVariant as QSettings stores it in "@Variant(...)", from the text after the opening
// parenthesis: the bytes are the text's characters in Latin-1 ('?' beyond it), the closing
// parenthesis included, in QDataStream's Qt 4.0 form. The types a setting can be read as (a
// Boolean, numbers and characters as their text, strings, byte arrays and string lists) are
// decoded; any other is of another type.
IniValue storedVariant(std::u16string_view text);

}  // namespace selenar
