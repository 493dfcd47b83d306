/*
 * Converts between program arguments and the text of a desktop entry. For writing, execLine quotes
 * the arguments and its result still has to pass through escapeValue; for reading, parseGroup
 * unescapes the values first and splitExecLine then takes the command line apart. The layers have
 * to be undone in that order: the argument $ is "\$" in the command line and "\\$" on disk. No
 * function keeps state between calls.
 */
#include "platform/session/DesktopEntry.h"

#include <unicode/ustring.h>

#include "platform/files/RegularFile.h"
#include "platform/ports/SystemError.h"

namespace selenar::DesktopEntry {

namespace {

// Converts to UTF-16 with no output buffer, so that only the status matters. Valid text that is
// not empty ends in U_BUFFER_OVERFLOW_ERROR, as nothing fits a buffer of length zero, and this
// counts as success; malformed bytes give a different error.
bool isValidUtf8(std::string_view text) {
  UErrorCode status = U_ZERO_ERROR;
  int32_t length = 0;
  u_strFromUTF8(nullptr, 0, &length, text.data(), static_cast<int32_t>(text.size()), &status);
  return status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_CHAR_FOUND &&
         (U_SUCCESS(status) || status == U_BUFFER_OVERFLOW_ERROR);
}

bool hasForbiddenControl(std::string_view text) {
  // Read as unsigned so that the bytes of multi-byte characters, 0x80 and up, lie above the
  // control range; a signed char would make them negative and thus forbidden.
  for (const unsigned char c : text) {
    if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f) return true;
  }
  return false;
}

// Characters that force an argument into quotes, and the ones that are escaped inside them.
constexpr std::string_view reservedOutsideQuotes = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view escapedInsideQuotes = "\"`$\\";

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string escapeValue(std::string_view value) {
  std::string out;
  out.reserve(value.size() + 8);
  for (std::size_t i = 0; i < value.size(); ++i) {
    const char c = value[i];
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      // Only a leading space is at risk, since parseGroup drops blanks before a value: " a b"
      // becomes "\sa b".
      case ' ': out += i == 0 ? "\\s" : " "; break;
      default: out += c;
    }
  }
  return out;
}

std::string unescapeValue(std::string_view onDisk) {
  std::string out;
  out.reserve(onDisk.size());
  for (std::size_t i = 0; i < onDisk.size(); ++i) {
    if (onDisk[i] != '\\' || i + 1 == onDisk.size()) {
      out += onDisk[i];
      continue;
    }
    switch (const char next = onDisk[++i]) {
      case 's': out += ' '; break;
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'r': out += '\r'; break;
      case '\\': out += '\\'; break;
      default: out += '\\'; out += next;
    }
  }
  return out;
}

std::optional<std::string> quoteExecArgument(std::string_view argument) {
  if (!isValidUtf8(argument) || hasForbiddenControl(argument)) return std::nullopt;
  std::string out = "\"";
  for (const char c : argument) {
    // The argument 5%$ comes out as "5%%\$", and splitExecLine turns it back into 5%$.
    if (escapedInsideQuotes.find(c) != std::string_view::npos) out += '\\';
    if (c == '%') out += '%';
    out += c;
  }
  out += '"';
  return out;
}

std::optional<std::string> execLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const auto& argument : arguments) {
    auto quoted = quoteExecArgument(argument);
    if (!quoted) return std::nullopt;
    if (!line.empty()) line += ' ';
    line += *quoted;
  }
  return line;
}

std::optional<std::vector<std::string>> splitExecLine(std::string_view exec) {
  std::vector<std::string> arguments;
  std::string current;
  // Tells an empty argument from none: a pair of quotes with nothing inside yields an empty
  // string, while a run of blanks yields nothing.
  bool inArgument = false;
  for (std::size_t i = 0; i < exec.size(); ++i) {
    const char c = exec[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      if (inArgument) arguments.push_back(std::move(current));
      current.clear();
      inArgument = false;
    } else if (c == '"') {
      // A quote does not end the argument around it, so a"b c"d is the single argument ab cd. The
      // inner loop leaves i on the closing quote, and the outer loop steps past it.
      inArgument = true;
      for (++i;; ++i) {
        if (i == exec.size()) return std::nullopt;  // unterminated quote
        const char q = exec[i];
        if (q == '"') break;
        if (q == '\\' && i + 1 < exec.size() && escapedInsideQuotes.find(exec[i + 1]) != std::string_view::npos) {
          current += exec[++i];
        } else if (q == '%') {
          if (i + 1 == exec.size() || exec[i + 1] != '%') return std::nullopt;  // field code inside quotes
          current += '%';
          ++i;
        } else {
          current += q;
        }
      }
    } else if (c == '%') {
      if (i + 1 == exec.size()) return std::nullopt;
      // The code's letter is consumed without opening an argument: app %U gives only app, while
      // --x=%f gives --x=.
      if (exec[++i] == '%') {
        current += '%';
        inArgument = true;
      }
      // Any other field code expands to nothing when no files or URLs are passed.
    } else if (reservedOutsideQuotes.find(c) != std::string_view::npos) {
      return std::nullopt;
    } else {
      current += c;
      inArgument = true;
    }
  }
  if (inArgument) arguments.push_back(std::move(current));
  return arguments;
}

Group parseGroup(std::string_view fileText) {
  Group group;
  bool inDesktopEntry = false;
  bool seenDesktopEntry = false;
  std::size_t start = 0;
  while (start <= fileText.size()) {
    auto end = fileText.find('\n', start);
    if (end == std::string_view::npos) end = fileText.size();
    const auto line = trim(fileText.substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#') continue;
    if (line.front() == '[') {
      // Only the first [Desktop Entry] group counts; a repeated header starts something else.
      inDesktopEntry = line == "[Desktop Entry]" && !seenDesktopEntry;
      seenDesktopEntry = seenDesktopEntry || inDesktopEntry;
      continue;
    }
    if (!inDesktopEntry) continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const auto key = trim(line.substr(0, equals));
    if (key.empty()) continue;
    const auto raw = line.substr(equals + 1);
    // Leading blanks are dropped before unescaping, so a space written as \s survives. For an
    // empty value the search gives npos, which min turns into the size, because substr throws for
    // a start beyond the end.
    group.insert_or_assign(std::string(key),
                           unescapeValue(raw.substr(std::min(raw.find_first_not_of(" \t"), raw.size()))));
  }
  return group;
}

Group readGroup(const std::filesystem::path& file) {
  auto text = readRegularFile(file, maximumFileSize);
  if (const auto* problem = std::get_if<std::error_code>(&text)) throwSystemError(*problem, file);
  return parseGroup(std::get<std::string>(text));
}

// The match is exact, so True gives nullopt just as a missing key does, and callers cannot tell
// the two apart.
std::optional<bool> booleanValue(const Group& group, std::string_view key) {
  const auto it = group.find(key);
  if (it == group.end()) return std::nullopt;
  if (it->second == "true" || it->second == "1") return true;
  if (it->second == "false" || it->second == "0") return false;
  return std::nullopt;
}

}  // namespace selenar::DesktopEntry
