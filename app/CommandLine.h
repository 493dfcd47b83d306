#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "moon/Instant.h"
#include "moon/RefreshTexts.h"
#include "moon/SettingsSource.h"
#include "platform/ports/BundleInfo.h"
#include "platform/ports/Clock.h"

namespace selenar {

// The one argument of the autostart entry's start: the status-area application, started by the
// session at login rather than by the user.
inline constexpr std::string_view loginStartOption = "--at-login";

// What the command line asks for.
struct CommandLineOptions {
  enum class Mode { help, version, print, json, icon, statusAreaAtLogin };

  Mode mode = Mode::help;
  std::optional<Instant> at;  // --at; the clock when absent
  std::filesystem::path iconFile;
  int iconSizePx = 36;
  bool darkBackground = false;  // --dark; --light (the default) clears it
  bool halo = false;
  bool southern = false;  // --south: the Moon as seen from the southern hemisphere

  friend bool operator==(const CommandLineOptions&, const CommandLineOptions&) = default;
};

// A bad command line: one line that names the offending argument.
struct CommandLineError {
  std::string message;

  friend bool operator==(const CommandLineError&, const CommandLineError&) = default;
};

inline constexpr int smallestIconSizePx = 1;
inline constexpr int largestIconSizePx = 4096;

// Reads the arguments after the program name.
std::variant<CommandLineOptions, CommandLineError> parseCommandLine(const std::vector<std::string_view>& arguments);

// The usage text, several lines ending in a newline.
std::string commandLineUsage();

// One line of waybar's custom-module JSON: text, tooltip, class, alt, percentage.
std::string statusBarJson(const RefreshTexts& texts);

// A command-line message in the user's language (translations loaded by runCommandLine).
std::string commandLineMessage(const char* source);

// Draws --icon: passed in so that a program that shows only text links no painting code.
using IconCommand = int (*)(const CommandLineOptions& options, const Clock& clock);

// The command-line view (--print, --json, --icon, --help, --version), at the time `clock` gives
// unless --at says otherwise, with the highlight toggles `settings` holds; --version names
// `bundle`'s version when there is one. Returns the exit status when the arguments ask for it,
// nullopt when there are none (or only loginStartOption) and the status-area application should
// start. Without `drawIcon`,
// --icon is an unknown option.
std::optional<int> runCommandLine(int argc, char** argv, const Clock& clock, const BoolSettingsSource& settings,
                                  const std::optional<BundleInfo>& bundle, IconCommand drawIcon = nullptr);

// True when the arguments (after the program name) are the autostart entry's: loginStartOption
// alone.
bool startsAtLogin(const std::vector<std::string_view>& arguments);

// True when the arguments (after the program name) are a valid command line for --print or
// --json: the views a program without the status-area application's libraries can show.
bool asksForTextView(const std::vector<std::string_view>& arguments);

}  // namespace selenar
