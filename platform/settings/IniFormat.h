#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace selenar {

// The settings file's format: INI text as QSettings (IniFormat) writes and reads it, so that the
// files earlier versions of Selenar wrote through QSettings read as they did. One reader for
// every program: the status-area program and the command line read the file through it alike.

// One value as the file holds it, reduced to what settings are read as.
struct IniValue {
  enum class Kind {
    text,     // a plain, quoted or @String/@ByteArray value, or a stored number or character as text
    boolean,  // a stored Boolean (@Variant of a bool)
    list,     // a comma-separated list, or a stored string list
    other,    // a stored value of a type no setting uses (a rectangle, a date, ...)
  };
  Kind kind = Kind::text;
  std::u16string text;                // text: the text
  bool boolean = false;               // boolean: the value
  std::vector<std::u16string> items;  // list: the entries
};

// The keys before any section and in [General] (in any case), with their values; a key given
// twice keeps the later value. Keys as QSettings names them: '\' becomes '/', %XX and %UXXXX are
// characters.
std::map<std::u16string, IniValue> readIniValues(std::string_view iniText);
// The name readIniValues gives the key a program asks for (UTF-8).
std::u16string iniKeyName(std::string_view key);

// What the value reads as where a Boolean is wanted: the stored Boolean, or the text (a list of
// one entry: that entry) as parseBooleanWord reads it. nullopt for anything else.
std::optional<bool> booleanOf(const IniValue& value);
// What it reads as where text is wanted (a list's entries joined with ','); nullopt for a value
// of another type.
std::optional<std::string> textOf(const IniValue& value);

// The Boolean or text under `key` in the text, as above; nullopt when absent.
std::optional<bool> iniBoolValue(std::string_view iniText, std::string_view key);
std::optional<std::string> iniTextValue(std::string_view iniText, std::string_view key);

// The text with `key` set to the value, as QSettings writes one (true/false; text escaped and
// quoted by its rules), and every other line as it was: the line that defines the key now is
// rewritten, else the key goes first into [General] (or before everything when there is none; a
// new file gets a [General] section). nullopt in the unlikely case that no such edit reads back
// as exactly that change (another key's value would change with it).
std::optional<std::string> iniWithBool(std::string_view iniText, std::string_view key, bool value);
std::optional<std::string> iniWithText(std::string_view iniText, std::string_view key, std::string_view value);

}  // namespace selenar
