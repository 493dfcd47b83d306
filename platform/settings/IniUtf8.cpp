/*
 * Converts UTF-8 to UTF-16 and back, putting U+FFFD where the input is malformed instead of
 * stopping. sequenceAt judges one character, and Utf8Decoder::decode repeats it along the input. A
 * stateful decoder carries an unfinished tail in pending_ to the next call, so its pieces must
 * arrive in order.
 */
#include "platform/settings/IniUtf8.h"

#include <unicode/utf16.h>

#include <algorithm>
#include <cstring>

namespace selenar {

namespace {

// Both results are below 1, the shortest real length, so a single test for used <= 0 catches them.
constexpr int invalid = 0;
constexpr int cutShort = -1;

bool continues(unsigned char b) { return (b & 0xC0) == 0x80; }

// The bytes one character takes at `at`, invalid or cutShort; the character in `character`.
int sequenceAt(const unsigned char* at, std::size_t available, char32_t& character) {
  const unsigned char lead = at[0];
  if (lead < 0x80) {
    character = lead;
    return 1;
  }
  int needed = 0;
  char32_t smallest = 0;
  // 0x80 to 0xBF only continue a character, and 0xC0 and 0xC1 could only start overlong forms.
  if (lead <= 0xC1) return invalid;
  if (lead < 0xE0) {
    needed = 2, smallest = 0x80, character = lead & 0x1F;
  } else if (lead < 0xF0) {
    needed = 3, smallest = 0x800, character = lead & 0x0F;
  } else if (lead < 0xF5) {
    needed = 4, smallest = 0x10000, character = lead & 0x07;
  } else {
    return invalid;
  }
  // The bytes present must still fit: E2 28 is invalid at once, while E2 82 is cut short.
  if (available < static_cast<std::size_t>(needed)) {
    for (std::size_t i = 1; i < available && i <= 2; ++i) {
      if (!continues(at[i])) return invalid;
    }
    return cutShort;
  }
  // E2 82 AC goes from 0x02 to 0x82 to 0x20AC.
  for (int i = 1; i < needed; ++i) {
    if (!continues(at[i])) return invalid;
    character = (character << 6) | (at[i] & 0x3F);
  }
  // The smallest value rejects overlong forms: E0 80 AF gives 0x2F, below 0x800.
  if (character < smallest || (character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF) return invalid;
  return needed;
}

void append(char32_t character, std::u16string& out) {
  if (character < 0x10000) {
    out += static_cast<char16_t>(character);
  } else {
    out += static_cast<char16_t>(U16_LEAD(character));
    out += static_cast<char16_t>(U16_TRAIL(character));
  }
}

}  // namespace

void Utf8Decoder::decode(std::string_view bytes, std::u16string& out) {
  const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
  const auto* const end = src + bytes.size();
  if (!stateful_) {
    if (!headerDone_ && bytes.starts_with("\xEF\xBB\xBF")) src += 3;
    headerDone_ = true;
  }
  // Also taken for a stateful decoder's first character, since a byte-order mark may be split
  // between pieces.
  if (src < end && (!pending_.empty() || !headerDone_)) {
    unsigned char joined[4] = {};
    const std::size_t kept = pending_.size();
    // pending_ holds at most three bytes, so there is room for at least one new one.
    const std::size_t taken = std::min<std::size_t>(sizeof joined - kept, static_cast<std::size_t>(end - src));
    std::memcpy(joined, pending_.data(), kept);
    std::memcpy(joined + kept, src, taken);
    char32_t character = 0;
    const int used = sequenceAt(joined, kept + taken, character);
    if (used == invalid) {
      out += u'\xFFFD';
      ++src;
    } else if (used == cutShort) {
      // Fewer than four bytes were joined here, so all of the new piece is now in pending_.
      pending_.assign(reinterpret_cast<const char*>(joined), kept + taken);
      return;
    } else {
      if (headerDone_ || character != 0xFEFF) append(character, out);
      // Only bytes from this piece count: with E2 82 kept and AC arriving, 3 - 2 moves src by one.
      src += used - static_cast<int>(kept);
    }
    pending_.clear();
    headerDone_ = true;
  }
  while (src < end) {
    char32_t character = 0;
    const int used = sequenceAt(src, static_cast<std::size_t>(end - src), character);
    if (used == cutShort && stateful_) {
      pending_.assign(reinterpret_cast<const char*>(src), static_cast<std::size_t>(end - src));
      return;
    }
    if (used <= 0) {
      // Only the lead is skipped, so a stateless E2 82 at the end gives two U+FFFD.
      out += u'\xFFFD';
      ++src;
    } else {
      append(character, out);
      src += used;
    }
  }
}

std::u16string decodedUtf8(std::string_view bytes) {
  std::u16string out;
  Utf8Decoder(false).decode(bytes, out);
  return out;
}

std::u16string programText(std::string_view bytes) {
  std::u16string out;
  Utf8Decoder(false, false).decode(bytes, out);
  return out;
}

std::string utf8Of(std::u16string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = text[i];
    // D83D DE00 joins to U+1F600, written as F0 9F 98 80; the extra step of i passes the trail
    // unit.
    if (U16_IS_LEAD(c) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
      c = U16_GET_SUPPLEMENTARY(c, text[i + 1]);
      ++i;
    } else if (U16_IS_SURROGATE(c)) {
      c = 0xFFFD;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

}  // namespace selenar
