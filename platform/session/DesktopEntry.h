#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selenar::DesktopEntry {

// Desktop Entry files have two layers of escaping. A value of type string escapes \s \n \t \r
// and \\ on disk; the Exec key's value, once unescaped, is a command line in which arguments
// with reserved characters sit inside double quotes (with " ` $ \ backslash-escaped) and a
// literal % is written %%.

// The on-disk form of a string value: backslash, newline, tab and carriage return escaped, and a
// leading space written \s so that it survives the key-file reader.
std::string escapeValue(std::string_view value);
// The inverse. An escape the format does not know keeps its backslash, as lenient readers do.
std::string unescapeValue(std::string_view onDisk);

// One argument of an Exec command line, always quoted in whole and with % doubled. nullopt when
// the text cannot stand in a Desktop Entry at all: not UTF-8, or control characters other than
// tab, newline and carriage return.
std::optional<std::string> quoteExecArgument(std::string_view argument);
// The unescaped Exec value for these arguments (each quoted as above), or nullopt as above.
std::optional<std::string> execLine(const std::vector<std::string>& arguments);

// Splits an unescaped Exec value into its arguments. Field codes outside quotes (%f, %U, ...)
// stand for nothing here and are dropped. nullopt for a line the rules do not allow: an
// unterminated quote, a reserved character outside quotes, or a field code inside quotes.
std::optional<std::vector<std::string>> splitExecLine(std::string_view exec);

// The keys of a file's [Desktop Entry] group, values already unescaped. Comments, blank lines
// and other groups are skipped; a repeated key keeps its last value.
using Group = std::map<std::string, std::string, std::less<>>;
Group parseGroup(std::string_view fileText);
// Reads and parses `file`; throws SystemError when it cannot be read, is not a regular file or
// is larger than maximumFileSize (a desktop entry is a few hundred bytes).
inline constexpr std::size_t maximumFileSize = 64 * 1024;
Group readGroup(const std::filesystem::path& file);

// A boolean value as desktop readers take it ("true"/"1", "false"/"0"); nullopt when absent or
// anything else.
std::optional<bool> booleanValue(const Group& group, std::string_view key);

}  // namespace selenar::DesktopEntry
