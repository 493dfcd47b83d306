/*
 * Decodes a serialized variant by walking its bytes once from front to back. storedVariant narrows
 * the text to bytes, gives them to a StoredBytes cursor, and lets the leading four-byte type
 * number choose which reads follow. The cursor remembers its first failed read and gives zero or
 * empty from then on, so cut-short data needs no checks in the cases and still yields a value.
 */
#include "platform/settings/IniStoredVariant.h"

#include <charconv>
#include <cstdint>
#include <cstring>

#include "platform/settings/IniUtf8.h"

namespace selenar {

namespace {

// Widens char by char, which is right only for ASCII; the callers pass number text.
std::u16string ascii16(std::string_view text) { return std::u16string(text.begin(), text.end()); }

// The shortest text that reads back as the number, in its own precision.
template <typename Floating>
std::u16string shortestNumber(Floating value) {
  // The longest shortest form of a double, such as -2.2250738585072014e-308, has 24 characters, so
  // the conversion cannot run out of room.
  char buffer[64];
  const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general);
  return ascii16(std::string_view(buffer, static_cast<std::size_t>(written.ptr - buffer)));
}

// QDataStream in its Qt 4.0 form, big-endian; a read past the end gives zero and ends the rest,
// as in Qt.
class StoredBytes {
 public:
  explicit StoredBytes(std::string bytes) : bytes_(std::move(bytes)) {}

  std::uint64_t number(std::size_t size) {
    // at_ never passes the end, so the subtraction cannot wrap.
    if (failed_ || bytes_.size() - at_ < size) {
      failed_ = true;
      return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value = (value << 8) | static_cast<unsigned char>(bytes_[at_ + i]);
    at_ += size;
    return value;
  }
  // A QByteArray's or a QString's bytes after their length; empty when cut short.
  std::string block() {
    const auto length = number(4);
    // QDataStream writes this length for a null string; it reads as empty without failing, so
    // later list items can still be read.
    if (length == 0xFFFFFFFF || failed_) return {};
    if (bytes_.size() - at_ < length) {
      failed_ = true;
      return {};
    }
    std::string out = bytes_.substr(at_, length);
    at_ += length;
    return out;
  }
  std::u16string string() {
    const std::string raw = block();
    std::u16string out;
    // The cursor is already past the block, so the next item stays aligned.
    if (raw.size() % 2 != 0) return out;
    for (std::size_t i = 0; i < raw.size(); i += 2) {
      out += static_cast<char16_t>((static_cast<unsigned char>(raw[i]) << 8) | static_cast<unsigned char>(raw[i + 1]));
    }
    return out;
  }

 private:
  std::string bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

// The cast gives the bits their width and sign: 0xFFFFFFFF becomes "-1" as std::int32_t and
// "4294967295" as std::uint32_t.
template <typename Integer>
IniValue integerValue(std::uint64_t bits) {
  return textIniValue(ascii16(std::to_string(static_cast<Integer>(bits))));
}

}  // namespace

IniValue storedVariant(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) bytes += static_cast<char>(c <= 0xFF ? c : u'?');
  StoredBytes in(std::move(bytes));
  switch (in.number(4)) {
    case 1: return IniValue{IniValue::Kind::boolean, {}, in.number(1) != 0, {}};
    case 2: return integerValue<std::int32_t>(in.number(4));
    case 3: return integerValue<std::uint32_t>(in.number(4));
    case 4:
    case 32: return integerValue<std::int64_t>(in.number(8));
    case 5:
    case 35: return integerValue<std::uint64_t>(in.number(8));
    case 33: return integerValue<std::int16_t>(in.number(2));
    case 36: return integerValue<std::uint16_t>(in.number(2));
    case 6: {
      const std::uint64_t bits = in.number(8);
      double value = 0;
      std::memcpy(&value, &bits, sizeof value);
      return textIniValue(shortestNumber(value));
    }
    // Kept as a float so that 0.1f gives "0.1", not "0.10000000149011612".
    case 38: {
      const auto bits = static_cast<std::uint32_t>(in.number(4));
      float value = 0;
      std::memcpy(&value, &bits, sizeof value);
      return textIniValue(shortestNumber(value));
    }
    case 7: return textIniValue(std::u16string(1, static_cast<char16_t>(in.number(2))));
    case 34:
    case 37:
    case 40: return textIniValue(std::u16string(1, static_cast<char16_t>(in.number(1))));
    case 10: return textIniValue(in.string());
    case 12: return textIniValue(decodedUtf8(in.block()));
    case 11: {
      IniValue list{IniValue::Kind::list, {}, false, {}};
      // Each item takes at least four bytes, so bounding the loop by the text's length loses none
      // that is present.
      const auto count = in.number(4);
      // A count beyond what the bytes can hold is cut short by them.
      for (std::uint64_t n = 0; n < count && n < text.size(); ++n) list.items.push_back(in.string());
      return list;
    }
    default: return otherIniValue();
  }
}

}  // namespace selenar
