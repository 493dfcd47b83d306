#pragma once

#include <string_view>

namespace selenar {

// True when `candidate` is a strictly newer dotted version than `than`. Both are split at '.',
// empty pieces are dropped, and each piece counts as its signed 64-bit value ("+2", "-1", "10")
// or as 0 when it is anything else ("3b", "beta", a lone sign, a number out of range). Missing
// trailing pieces count as 0, so "1.2" and "1.2.0" are equal and neither is newer.
bool isNewer(std::string_view candidate, std::string_view than);

}  // namespace selenar
