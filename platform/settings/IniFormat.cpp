#include "platform/settings/IniFormat.h"

#include <unicode/utf16.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/ports/Settings.h"
#include "platform/settings/IniStoredVariant.h"
#include "platform/settings/IniUtf8.h"

// The steps below follow QSettings' INI reader and writer in Qt 6, whose files earlier versions
// of Selenar wrote; the settings tests and the settings fuzz target hold them to QSettings.

namespace selenar {

namespace {

// Blanks a line may start with before its first character counts; a vertical tab or a form
// feed is a character of the line (so "\v[Other]" is no section header).
bool isLineStartBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Blanks trimmed from keys and section names.
bool isIniSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// One logical line of the text from `pos` on: leading blanks skipped, a ';' at its start makes it
// a comment to the end of the physical line, an unquoted ';' or line end ends it, a backslash
// carries the next character (and a line end) into it. `equals` is the first unquoted '='.
struct IniLine {
  std::size_t begin = 0;  // offset of the line's first character in the text
  std::string_view text;
  std::size_t equals = std::string_view::npos;  // offset into text
};

std::optional<IniLine> readIniLine(std::string_view data, std::size_t& pos) {
  std::size_t start = pos;
  while (start < data.size() && isLineStartBlank(data[start])) ++start;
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
        while (i < data.size() && isLineStartBlank(data[i])) ++i;
        start = i;
      } else if (!inQuotes) {
        --i;
        break;
      }
    }
  }
  pos = i;
  if (i <= start) return std::nullopt;
  IniLine line{start, data.substr(start, i - start)};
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

bool isQtSpace(char16_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

// The digits after '%' or "%U" as Qt reads them as a hexadecimal number: blanks around them, a
// '+' and a "0x" may come with them.
std::optional<char16_t> hexNumber(std::u16string_view digits) {
  while (!digits.empty() && isQtSpace(digits.front())) digits.remove_prefix(1);
  while (!digits.empty() && isQtSpace(digits.back())) digits.remove_suffix(1);
  if (!digits.empty() && digits.front() == u'+') digits.remove_prefix(1);
  const auto digitValue = [](char16_t d) -> int {
    if (d >= u'0' && d <= u'9') return d - u'0';
    if (d >= u'a' && d <= u'f') return d - u'a' + 10;
    if (d >= u'A' && d <= u'F') return d - u'A' + 10;
    return -1;
  };
  if (digits.size() > 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X') &&
      digitValue(digits[2]) >= 0) {
    digits.remove_prefix(2);
  }
  if (digits.empty()) return std::nullopt;
  unsigned value = 0;
  for (const char16_t d : digits) {
    const int v = digitValue(d);
    if (v < 0) return std::nullopt;
    value = value * 16 + static_cast<unsigned>(v);
  }
  if (value > 0xFFFF) return std::nullopt;
  return static_cast<char16_t>(value);
}

// A key as the file writes it: '\' is the group separator '/', %XX and %UXXXX are characters.
std::u16string unescapedKey(std::string_view raw) {
  const std::u16string decoded = decodedUtf8(raw);
  std::u16string key;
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
                             ? hexNumber(std::u16string_view(decoded).substr(first, digits))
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
  std::vector<std::u16string> parts;  // one, or a list's entries
  bool isList = false;
};

IniText unescapedValue(std::string_view raw) {
  IniText result;
  result.parts.emplace_back();
  std::u16string* out = &result.parts.back();
  Utf8Decoder decoder(true);
  bool inQuotes = false;
  bool quoted = false;
  std::size_t chopLimit = 0;
  std::size_t i = 0;
  const auto skipBlanks = [&] {
    while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
  };
  const auto chopTrailingBlanks = [&] {
    while (out->size() > chopLimit && (out->back() == u' ' || out->back() == u'\t')) out->pop_back();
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
    *out += value;
    chopLimit = out->size();
  };

  skipBlanks();
  chopLimit = 0;
  while (i < raw.size()) {
    const char c = raw[i];
    if (c == '\\') {
      ++i;
      if (i >= raw.size()) break;
      const char e = raw[i++];
      static constexpr std::pair<char, char16_t> simple[] = {{'a', u'\a'}, {'b', u'\b'},  {'f', u'\f'}, {'n', u'\n'},
                                                             {'r', u'\r'}, {'t', u'\t'},  {'v', u'\v'}, {'"', u'"'},
                                                             {'?', u'?'},  {'\'', u'\''}, {'\\', u'\\'}};
      bool done = false;
      for (const auto& [letter, value] : simple) {
        if (e == letter) {
          *out += value;
          chopLimit = out->size();
          done = true;
          break;
        }
      }
      if (done) continue;
      if (e == 'x') {
        if (i >= raw.size()) break;
        if (isDigitOf(raw[i], 16))
          numericEscape(0, 16);
        else
          chopLimit = out->size();
      } else if (e >= '0' && e <= '7') {
        numericEscape(static_cast<char16_t>(e - '0'), 8);
      } else {
        if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') && raw[i] != e) ++i;
        chopLimit = out->size();  // any other escaped character is left out
      }
    } else if (c == '"') {
      ++i;
      quoted = true;
      inQuotes = !inQuotes;
      if (!inQuotes) {
        skipBlanks();
        chopLimit = out->size();
      }
    } else if (c == ',' && !inQuotes) {
      result.isList = true;
      if (!quoted) chopTrailingBlanks();
      result.parts.emplace_back();
      out = &result.parts.back();
      quoted = false;
      ++i;
      skipBlanks();
      chopLimit = 0;
    } else {
      std::size_t j = i + 1;
      while (j < raw.size() && raw[j] != '\\' && raw[j] != '"' && raw[j] != ',') ++j;
      decoder.decode(raw.substr(i, j - i), *out);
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

// What QSettings makes of one string of the file.
std::optional<IniValue> valueOfText(const std::u16string& s) {
  if (startsWith(s, "@")) {
    if (s.ends_with(u')')) {
      if (startsWith(s, "@ByteArray(")) {
        std::string bytes;
        for (const char16_t c : std::u16string_view(s).substr(11, s.size() - 12))
          bytes += static_cast<char>(c <= 0xFF ? c : u'?');
        return textIniValue(decodedUtf8(bytes));
      }
      if (startsWith(s, "@String(")) return textIniValue(s.substr(8, s.size() - 9));
      if (startsWith(s, "@Variant(")) return storedVariant(std::u16string_view(s).substr(9));
      if (startsWith(s, "@DateTime(") || startsWith(s, "@Rect(") || startsWith(s, "@Size(") ||
          startsWith(s, "@Point(")) {
        return otherIniValue();
      }
      if (s == u"@Invalid()") return std::nullopt;
    }
    if (startsWith(s, "@@")) return textIniValue(s.substr(1));
  }
  return textIniValue(s);
}

std::optional<IniValue> valueOf(IniText text) {
  if (!text.isList) return valueOfText(text.parts.front());
  IniValue list{IniValue::Kind::list, {}, false, {}};
  for (auto& part : text.parts) {
    // "@@" keeps a leading '@'; another '@' entry makes a list of stored values, read as text.
    if (startsWith(part, "@")) {
      if (startsWith(part, "@@")) {
        part.erase(0, 1);
      } else if (const auto stored = valueOfText(part); stored && stored->kind == IniValue::Kind::text) {
        part = stored->text;
      }
    }
    list.items.push_back(std::move(part));
  }
  return list;
}

// Every logical line of the text, with whether it stands at the top level (before any section
// or in [General]).
template <typename Visit>
void forEachIniLine(std::string_view data, Visit visit) {
  bool topLevel = true;
  std::size_t pos = 0;
  while (const auto line = readIniLine(data, pos)) {
    const std::string_view text = line->text;
    bool header = false;
    if (text.starts_with('[')) {
      const auto close = text.find(']');
      const std::string_view section = trimmed(close == std::string_view::npos ? text.substr(1)
                                                                               : text.substr(1, close - 1));
      topLevel = equalsIgnoringAsciiCase(section, "general");
      header = true;
    }
    visit(*line, pos, header, topLevel);
  }
}

std::string asciiOrMark(std::u16string_view text) {
  std::string out;
  // Characters outside ASCII are never part of a Boolean word: one stand-in byte each.
  for (const char16_t c : text) out += c < 0x80 ? static_cast<char>(c) : '\x80';
  return out;
}

// The key as QSettings writes it: letters, digits, '_', '-' and '.' as they are, '/' as '\',
// anything else %XX or %UXXXX.
std::string escapedKey(std::string_view key) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char16_t c : decodedUtf8(key)) {
    if (c == u'/') {
      out += '\\';
    } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_' ||
               c == u'-' || c == u'.') {
      out += static_cast<char>(c);
    } else if (c <= 0xFF) {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 0xF];
    } else {
      out += "%U";
      for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
    }
  }
  return out;
}

// Text as QSettings writes a string value: a leading '@' doubled; control characters, '"' and
// '\' escaped (a hexadecimal escape followed by a hexadecimal digit escapes that too; U+FEFF is
// escaped too, which QSettings would lose from a value's start); quoted when
// it holds ';', ',' or '=' or starts or ends with a blank; anything else as UTF-8.
std::string escapedText(std::string_view value) {
  std::u16string text = programText(value);
  if (startsWith(text, "@")) text.insert(0, 1, u'@');
  std::string out;
  bool needsQuotes = false;
  bool escapeNextIfDigit = false;
  const auto isHexDigit = [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
  };
  const auto hexEscape = [&out](char16_t c) {
    char digits[8];
    const auto written = std::to_chars(digits, digits + sizeof digits, static_cast<unsigned>(c), 16);
    out += "\\x";
    out.append(digits, written.ptr);
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    if (c == u';' || c == u',' || c == u'=') needsQuotes = true;
    if (escapeNextIfDigit && isHexDigit(c)) {
      hexEscape(c);
      continue;
    }
    escapeNextIfDigit = false;
    switch (c) {
      case u'\0': out += "\\0", escapeNextIfDigit = true; break;
      case u'\a': out += "\\a"; break;
      case u'\b': out += "\\b"; break;
      case u'\f': out += "\\f"; break;
      case u'\n': out += "\\n"; break;
      case u'\r': out += "\\r"; break;
      case u'\t': out += "\\t"; break;
      case u'\v': out += "\\v"; break;
      case u'"':
      case u'\\': out += '\\', out += static_cast<char>(c); break;
      default:
        // A byte-order mark would be dropped from the start of the value when read back.
        if (c <= 0x1F || c == 0xFEFF) {
          hexEscape(c);
          escapeNextIfDigit = true;
        } else if (U16_IS_LEAD(c) && i + 1 < text.size() && U16_IS_TRAIL(text[i + 1])) {
          out += utf8Of(std::u16string_view(text).substr(i, 2));
          ++i;
        } else {
          out += utf8Of(std::u16string_view(&text[i], 1));
        }
    }
  }
  if (needsQuotes || (!out.empty() && (out.front() == ' ' || out.back() == ' '))) out = '"' + out + '"';
  return out;
}

bool sameValue(const IniValue& a, const IniValue& b) {
  return a.kind == b.kind && a.text == b.text && a.boolean == b.boolean && a.items == b.items;
}

// Whether `edited` reads as `original` with `key` set to `wanted` and nothing else changed.
bool readsAsTheChange(std::string_view original, std::string_view edited, const std::u16string& key,
                      const IniValue& wanted) {
  auto before = readIniValues(original);
  const auto after = readIniValues(edited);
  before[key] = wanted;
  if (before.size() != after.size()) return false;
  for (const auto& [name, value] : before) {
    const auto found = after.find(name);
    if (found == after.end() || !sameValue(found->second, value)) return false;
  }
  return true;
}

std::optional<std::string> iniWithLine(std::string_view text, std::string_view key, const std::string& escapedValue,
                                       const IniValue& wanted) {
  const std::u16string name = decodedUtf8(key);
  const std::string line = escapedKey(key) + "=" + escapedValue;
  if (text.empty()) return "[General]\n" + line + "\n";

  // Where the key is defined last at the top level, and where the first [General] line ends.
  std::optional<std::pair<std::size_t, std::size_t>> definition;
  std::optional<std::size_t> afterGeneral;
  forEachIniLine(text, [&](const IniLine& found, std::size_t end, bool header, bool topLevel) {
    if (header && topLevel && !afterGeneral) {
      // Past the header's own line end, so the new line starts a line of its own.
      std::size_t next = text.find_first_of("\r\n", end);
      if (next != std::string_view::npos)
        next = text[next] == '\r' && text.substr(next + 1).starts_with('\n') ? next + 2 : next + 1;
      afterGeneral = next;
    }
    if (header || !topLevel || found.equals == std::string_view::npos) return;
    if (unescapedKey(trimmed(found.text.substr(0, found.equals))) == name) definition = {found.begin, end};
  });

  std::vector<std::string> candidates;
  if (definition) {
    candidates.push_back(std::string(text.substr(0, definition->first)) + line +
                         std::string(text.substr(definition->second)));
  } else if (afterGeneral && *afterGeneral != std::string_view::npos) {
    candidates.push_back(std::string(text.substr(0, *afterGeneral)) + line + "\n" +
                         std::string(text.substr(*afterGeneral)));
  }
  // The start of the text always begins a line; a later definition would win over it.
  if (!definition) candidates.push_back(line + "\n" + std::string(text));
  for (auto& candidate : candidates) {
    if (readsAsTheChange(text, candidate, name, wanted)) return std::move(candidate);
  }
  return std::nullopt;
}

}  // namespace

std::map<std::u16string, IniValue> readIniValues(std::string_view data) {
  std::map<std::u16string, IniValue> values;
  forEachIniLine(data, [&](const IniLine& line, std::size_t, bool header, bool topLevel) {
    if (header || !topLevel || line.equals == std::string_view::npos) return;
    auto key = unescapedKey(trimmed(line.text.substr(0, line.equals)));
    auto value = valueOf(unescapedValue(line.text.substr(line.equals + 1)));
    // @Invalid() reads as absent, also over an earlier value.
    if (value) {
      values.insert_or_assign(std::move(key), std::move(*value));
    } else {
      values.erase(key);
    }
  });
  return values;
}

std::u16string iniKeyName(std::string_view key) { return decodedUtf8(key); }

std::optional<bool> booleanOf(const IniValue& value) {
  switch (value.kind) {
    case IniValue::Kind::boolean: return value.boolean;
    case IniValue::Kind::text: return parseBooleanWord(asciiOrMark(value.text));
    case IniValue::Kind::list:
      if (value.items.size() == 1) return parseBooleanWord(asciiOrMark(value.items.front()));
      return std::nullopt;
    case IniValue::Kind::other: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<std::string> textOf(const IniValue& value) {
  switch (value.kind) {
    case IniValue::Kind::boolean: return value.boolean ? "true" : "false";
    case IniValue::Kind::text: return utf8Of(value.text);
    case IniValue::Kind::list: {
      std::u16string joined;
      for (std::size_t i = 0; i < value.items.size(); ++i) joined += (i ? u"," : u"") + value.items[i];
      return utf8Of(joined);
    }
    case IniValue::Kind::other: return std::nullopt;
  }
  return std::nullopt;
}

std::optional<bool> iniBoolValue(std::string_view iniText, std::string_view key) {
  const auto values = readIniValues(iniText);
  const auto found = values.find(decodedUtf8(key));
  return found == values.end() ? std::nullopt : booleanOf(found->second);
}

std::optional<std::string> iniTextValue(std::string_view iniText, std::string_view key) {
  const auto values = readIniValues(iniText);
  const auto found = values.find(decodedUtf8(key));
  return found == values.end() ? std::nullopt : textOf(found->second);
}

std::optional<std::string> iniWithBool(std::string_view iniText, std::string_view key, bool value) {
  return iniWithLine(iniText, key, value ? "true" : "false",
                     IniValue{IniValue::Kind::text, value ? u"true" : u"false", false, {}});
}

std::optional<std::string> iniWithText(std::string_view iniText, std::string_view key, std::string_view value) {
  return iniWithLine(iniText, key, escapedText(value), textIniValue(programText(value)));
}

}  // namespace selenar
