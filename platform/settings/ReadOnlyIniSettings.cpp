#include "platform/settings/ReadOnlyIniSettings.h"

#include <unicode/ustring.h>

#include <string>
#include <utility>
#include <variant>

#include "platform/files/RegularFile.h"
#include "platform/ports/Settings.h"
#include "platform/settings/SettingsFile.h"

// The steps below follow QSettings' INI reader, which IniSettings uses, so that both programs
// read a hand-edited file alike; the settings tests hold both to a table of such files.

namespace selenar {

namespace {

bool isIniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One logical line of the text, from `pos` on: leading blanks skipped, a ';' at its start makes it
// a comment to the end of the physical line, an unquoted ';' or line end ends it, a backslash
// carries the next character (and a line end) into it. `equals` is the first unquoted '='.
struct IniLine {
  std::string_view text;
  std::size_t equals = std::string_view::npos;  // offset into text
};

std::optional<IniLine> readIniLine(std::string_view data, std::size_t& pos) {
  std::size_t start = pos;
  while (start < data.size() && isIniSpace(data[start])) ++start;
  std::size_t equals = std::string_view::npos;
  bool inQuotes = false;
  std::size_t i = start;
  while (i < data.size()) {
    const char c = data[i++];
    if (c == '=') {
      if (!inQuotes && equals == std::string_view::npos) equals = i - 1;
    } else if (c == '\n' || c == '\r') {
      if (i == start + 1) {
        ++start;
      } else if (!inQuotes) {
        --i;
        break;
      }
    } else if (c == '\\') {
      if (i < data.size()) {
        const char escaped = data[i++];
        if (i < data.size()) {
          const char next = data[i];
          if ((escaped == '\n' && next == '\r') || (escaped == '\r' && next == '\n')) ++i;
        }
      }
    } else if (c == '"') {
      inQuotes = !inQuotes;
    } else if (c == ';') {
      if (i == start + 1) {
        while (i < data.size() && data[i] != '\n' && data[i] != '\r') ++i;
        while (i < data.size() && isIniSpace(data[i])) ++i;
        start = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
  }
  pos = i;
  if (i <= start) return std::nullopt;
  IniLine line{data.substr(start, i - start)};
  if (equals != std::string_view::npos) line.equals = equals - start;
  return line;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isIniSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isIniSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

std::u16string fromUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  std::u16string out(bytes.size(), u'\0');
  int32_t length = 0;
  UErrorCode status = U_ZERO_ERROR;
  u_strFromUTF8WithSub(out.data(), static_cast<int32_t>(out.size()), &length, bytes.data(),
                       static_cast<int32_t>(bytes.size()), 0xFFFD, nullptr, &status);
  if (U_FAILURE(status)) return std::u16string(1, u'\xFFFD');
  out.resize(static_cast<std::size_t>(length));
  return out;
}

// A key as the file writes it: '\' is the group separator '/', %XX and %UXXXX are characters.
std::u16string unescapedKey(std::string_view raw) {
  const std::u16string decoded = fromUtf8(raw);
  std::u16string key;
  const auto hexValue = [](std::u16string_view digits) -> std::optional<char16_t> {
    unsigned value = 0;
    for (const char16_t d : digits) {
      value <<= 4;
      if (d >= u'0' && d <= u'9') value += d - u'0';
      else if (d >= u'a' && d <= u'f') value += d - u'a' + 10;
      else if (d >= u'A' && d <= u'F') value += d - u'A' + 10;
      else return std::nullopt;
    }
    return static_cast<char16_t>(value);
  };
  std::size_t i = 0;
  while (i < decoded.size()) {
    const char16_t c = decoded[i];
    if (c == u'\\') {
      key += u'/';
      ++i;
    } else if (c != u'%' || i == decoded.size() - 1) {
      key += c;
      ++i;
    } else {
      const bool wide = decoded[i + 1] == u'U';
      const std::size_t first = i + (wide ? 2 : 1);
      const std::size_t digits = wide ? 4 : 2;
      const auto value = first + digits <= decoded.size()
                             ? hexValue(std::u16string_view(decoded).substr(first, digits))
                             : std::nullopt;
      if (!value) {
        key += u'%';
        ++i;
      } else {
        key += *value;
        i = first + digits;
      }
    }
  }
  return key;
}

// A value after the '=': quotes, escapes (\n, \x41, \101, ...), blanks around it trimmed; a
// comma outside quotes makes it a list.
struct IniText {
  std::u16string text;
  bool isList = false;
};

IniText unescapedValue(std::string_view raw) {
  IniText result;
  std::u16string& out = result.text;
  bool inQuotes = false;
  bool quoted = false;
  std::size_t chopLimit = 0;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
  };
  const auto chopTrailingBlanks = [&] {
    while (out.size() > chopLimit && (out.back() == u' ' || out.back() == u'\t')) out.pop_back();
  };
  const auto isDigitOf = [](char c, int base) {
    if (base == 8) return c >= '0' && c <= '7';
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
  };
  const auto digitValue = [](char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return c - 'A' + 10;
  };
  // Digits after \x or \0-7, as many as follow, into one UTF-16 unit.
  const auto numericEscape = [&](char16_t value, int base) {
    while (i < raw.size() && isDigitOf(raw[i], base)) {
      value = static_cast<char16_t>(value * base + digitValue(raw[i]));
      ++i;
    }
    out += value;
    chopLimit = out.size();
  };

  skipBlanks();
  chopLimit = out.size();
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == '\\') {
      ++i;
      if (i >= raw.size()) break;
      const char e = raw[i++];
      static constexpr std::pair<char, char16_t> simple[] = {{'a', u'\a'}, {'b', u'\b'}, {'f', u'\f'}, {'n', u'\n'},
                                                            {'r', u'\r'}, {'t', u'\t'}, {'v', u'\v'}, {'"', u'"'},
                                                            {'?', u'?'}, {'\'', u'\''}, {'\\', u'\\'}};
      bool done = false;
      for (const auto& [letter, value] : simple) {
        if (e == letter) {
          out += value;
          chopLimit = out.size();
          done = true;
          break;
        }
      }
      if (done) continue;
      if (e == 'x') {
        if (i >= raw.size()) break;
        if (isDigitOf(raw[i], 16)) numericEscape(0, 16);
        else chopLimit = out.size();
      } else if (e >= '0' && e <= '7') {
        numericEscape(static_cast<char16_t>(e - '0'), 8);
      } else {
        if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) ++i;
        chopLimit = out.size();  // any other escaped character is left out
      }
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipBlanks();
        chopLimit = out.size();
      }
    } else if (c == ',' && !inQuotes) {
      // Only whether it is a list matters here: a list is never a Boolean.
      result.isList = true;
      if (!quoted) chopTrailingBlanks();
      out.clear();
      quoted = false;
      ++i;
      skipBlanks();
      chopLimit = out.size();
    } else {
      std::size_t j = i + 1;
      while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
      out += fromUtf8(raw.substr(i, j - i));
      i = j;
    }
  }
  if (!quoted) chopTrailingBlanks();
  return result;
}

bool startsWith(std::u16string_view text, std::string_view ascii) {
  if (text.size() < ascii.size()) return false;
  for (std::size_t i = 0; i < ascii.size(); ++i) {
    if (text[i] != static_cast<char16_t>(ascii[i])) return false;
  }
  return true;
}

std::string asciiOrMark(std::u16string_view text) {
  std::string out;
  // Characters outside ASCII are never part of a Boolean word: one stand-in byte each.
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '\x80';
  return out;
}

// A QVariant in QDataStream's Qt 4.0 form, as QSettings reads "@Variant(...)": the bytes are the
// text's characters in Latin-1 ('?' beyond it), the closing parenthesis included. Of the types a
// person might store this way, a Bool (1), an Int (2) and a QString (10) are read; any other
// counts as absent.
std::optional<bool> booleanOfStoredVariant(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) bytes += static_cast<char>(c <= 0xFF ? c : u'?');
  const auto number = [&bytes](std::size_t at) {
    uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  if (bytes.size() < 4) return std::nullopt;
  const uint32_t type = number(0);
  if (type == 1 && bytes.size() >= 5) return bytes[4] != 0;
  if (type == 2 && bytes.size() >= 8) return parseBooleanWord(std::to_string(static_cast<int32_t>(number(4))));
  if (type == 10 && bytes.size() >= 8) {
    const uint32_t length = number(4);  // in bytes, UTF-16 big-endian; all ones for a null string
    if (length == 0xFFFFFFFF || length % 2 != 0 || bytes.size() - 8 < length) return std::nullopt;
    std::u16string string;
    for (std::size_t i = 8; i < 8 + length; i += 2) {
      string += static_cast<char16_t>((static_cast<unsigned char>(bytes[i]) << 8) | static_cast<unsigned char>(bytes[i + 1]));
    }
    return parseBooleanWord(asciiOrMark(string));
  }
  return std::nullopt;
}

// What QSettings makes of a value's text, as far as a Boolean goes.
std::optional<bool> booleanOf(const IniText& value) {
  if (value.isList) return std::nullopt;
  const std::u16string_view s = value.text;
  if (startsWith(s, "@") && s.ends_with(u')')) {
    if (startsWith(s, "@ByteArray(")) return parseBooleanWord(asciiOrMark(s.substr(11, s.size() - 12)));
    if (startsWith(s, "@String(")) return parseBooleanWord(asciiOrMark(s.substr(8, s.size() - 9)));
    if (startsWith(s, "@Variant(")) return booleanOfStoredVariant(s.substr(9));
    if (startsWith(s, "@DateTime(") || startsWith(s, "@Rect(") || startsWith(s, "@Size(") ||
        startsWith(s, "@Point(") || s == u"@Invalid()") {
      return std::nullopt;
    }
  }
  return parseBooleanWord(asciiOrMark(s));
}

}  // namespace

std::optional<bool> iniBoolValue(std::string_view data, std::string_view key) {
  if (data.starts_with("\xEF\xBB\xBF")) data.remove_prefix(3);
  const std::u16string wanted = fromUtf8(key);
  std::optional<IniText> found;
  bool topLevel = true;  // before any section, or in [General]
  std::size_t pos = 0;
  while (const auto line = readIniLine(data, pos)) {
    const std::string_view text = line->text;
    if (text.starts_with('[')) {
      const auto close = text.find(']');
      const std::string_view section = trimmed(close == std::string_view::npos ? text.substr(1) : text.substr(1, close - 1));
      topLevel = equalsIgnoringAsciiCase(section, "general");
      continue;
    }
    if (!topLevel || line->equals == std::string_view::npos) continue;
    if (unescapedKey(trimmed(text.substr(0, line->equals))) != wanted) continue;
    found = unescapedValue(text.substr(line->equals + 1));
  }
  if (!found) return std::nullopt;
  return booleanOf(*found);
}

ReadOnlyIniSettings::ReadOnlyIniSettings() : ReadOnlyIniSettings(defaultSettingsFile()) {}

ReadOnlyIniSettings::ReadOnlyIniSettings(std::filesystem::path file) : file_(std::move(file)) {}

std::optional<bool> ReadOnlyIniSettings::boolValue(std::string_view key) const {
  if (file_.empty()) return std::nullopt;
  const auto content = readRegularFile(file_, maximumSettingsFileSize);
  if (const auto* text = std::get_if<std::string>(&content)) return iniBoolValue(*text, key);
  return std::nullopt;
}

}  // namespace selenar
