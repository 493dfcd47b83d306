/*
 * Decides from the program's arguments whether to do one job and end with an exit code, or to hand
 * control back so that the status area starts. runCommandLine loads the translations, has
 * parseCommandLine turn the arguments into options or a single error, and then acts on the chosen
 * mode. Parsing stops at the first mistake inside an argument; checks between options wait until
 * the last one is read. Results go to standard output and errors to standard error, and a failed
 * write of a result changes the exit code. startsAtLogin and asksForTextView ask the same parser,
 * so their answers agree with what runCommandLine does.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "app/JsonLine.h"
#include "app/TimeArgument.h"
#include "moon/UpcomingEvent.h"
#include "moon/Wording.h"
#include "platform/i18n/MessageTranslation.h"
#include "platform/i18n/TranslatedWording.h"
#include "platform/ports/Clock.h"
#include "platform/time/UserLocale.h"

// Marks a text for lupdate, as Qt's macro of that name does, in code that links no Qt.
#define QT_TRANSLATE_NOOP(context, text) text

namespace selenar {

namespace {

// Failure means that the work itself went wrong, such as a failed write; usage means that the
// arguments were refused.
constexpr int exitOk = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// An argument as it may appear in a one-line message: control characters are escaped.
std::string quoted(std::string_view argument) {
  std::string out = "'";
  // The bytes are read as unsigned so that those of UTF-8 letters, 0x80 and up, pass through; as
  // signed values they would be below 0x20 and be escaped. A newline becomes \x0A.
  for (const unsigned char c : argument) {
    if (c < 0x20 || c == 0x7F) {
      // Room for the backslash, the x, two hex digits and the closing null.
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

// Puts the program's name in front, so callers pass the bare message.
CommandLineError error(std::string message) { return CommandLineError{"Selenar: " + std::move(message)}; }

// A command-line message in the user's language; %1 and %2 take the given arguments, in one pass so
// that an argument holding "%2" stays as it is.
std::string message(const char* source, std::string_view first = {}, std::string_view second = {}) {
  const std::string text = translateUtf8("CommandLine", source);
  // The placeholders are looked for in the source text, not in the translation, so the number of
  // arguments filled in does not depend on the language.
  const std::string_view pattern(source);
  if (pattern.find("%2") != std::string_view::npos) return fillIn(text, {first, second});
  if (pattern.find("%1") != std::string_view::npos) return fillIn(text, {first});
  return text;
}

// How many terminal columns text takes: East Asian wide and full-width characters take two (each
// byte that is not UTF-8 takes one, as the replacement character QString puts for it would).
std::size_t terminalColumns(const std::string& utf8) {
  std::size_t columns = 0;
  const auto* bytes = reinterpret_cast<const uint8_t*>(utf8.data());
  const auto length = static_cast<int32_t>(utf8.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    const int32_t start = i;
    // U8_NEXT moves i past the bytes it read, at least one even when they are malformed, which is
    // why the loop has no step of its own. A negative c marks malformed bytes.
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      columns += static_cast<std::size_t>(i - start);
      continue;
    }
    const auto width = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
    // The condition covers both comparisons: two columns if either holds, else one. Characters of
    // ambiguous width count as one.
    columns += width == U_EA_WIDE || width == U_EA_FULLWIDTH ? 2 : 1;
  }
  return columns;
}

// Walks the arguments; options take their value as the next argument or after '='.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  bool done() const { return next_ >= arguments_.size(); }

  // The option's name and, for "--name=value", its inline value.
  std::pair<std::string_view, std::optional<std::string_view>> take() {
    // Call only while done() is false; there is no check here. Only arguments with two dashes are
    // split, at the first '=', so a later '=' stays in the value. "--size=" gives an empty inline
    // value, which is not the same as none.
    const std::string_view argument = arguments_[next_++];
    if (argument.starts_with("--")) {
      if (const auto equals = argument.find('='); equals != std::string_view::npos) {
        return {argument.substr(0, equals), argument.substr(equals + 1)};
      }
    }
    return {argument, std::nullopt};
  }

  // Call right after take(), with the inline value it returned. Without one, the next argument is
  // used up whatever it looks like, so that "--icon -" works; nothing is returned when the
  // arguments have run out.
  std::optional<std::string_view> value(std::optional<std::string_view> inlineValue) {
    if (inlineValue) return inlineValue;
    if (done()) return std::nullopt;
    return arguments_[next_++];
  }

 private:
  // Only a reference, so the vector must outlive the reader.
  const std::vector<std::string_view>& arguments_;
  std::size_t next_ = 0;
};

std::optional<int> parseIconSize(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number has to fill the whole text: "36px" stops early and is refused, as are an empty
  // text, a leading space or plus sign, and a value too large for int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < smallestIconSizePx || value > largestIconSizePx) return std::nullopt;
  return value;
}

std::string iconOnlyOptionMessage(std::string_view name) {
  return message(QT_TRANSLATE_NOOP("CommandLine", "%1 needs --icon FILE.png"), name);
}

}  // namespace

// Lets code outside this namespace use the translation lookup. It passes no arguments, so it suits
// texts without %1 or %2.
std::string commandLineMessage(const char* source) { return message(source); }

namespace {

// C's streams, not C++'s: <iostream> would set up the C++ locales at every start of the program,
// the status area's too.
bool writeOut(const std::string& text) {
  // A buffered write can seem to succeed and fail only when flushed, for example on a full disk,
  // so both results count.
  return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0;
}

void writeError(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stderr); }

int printOrJson(const CommandLineOptions& options, const Clock& clock, const BoolSettingsSource& settings) {
  // The same settings, locale and zone the menu uses, so both show the same lines.
  const HighlightSettings highlights = HighlightSettings::load(settings);
  // With --at the clock is not read at all, so the same TIME describes the same moment on each
  // run.
  const Instant now = options.at ? *options.at : clock.now();
  std::optional<RefreshTexts> composed;
  try {
    const icu::Locale locale = userTimeLocale();
    composed = composeRefreshTexts(now, highlights, locale, *systemTimeZone(), translatedWording(locale));
  } catch (const std::exception& failure) {  // ICU without its data: nothing to show
    writeError(std::string("Selenar: ") + failure.what() + "\n");
    return exitFailure;
  }
  const RefreshTexts& texts = *composed;

  // The output is put together in full before any of it is written, so a failure to compose leaves
  // standard output empty.
  std::string output;
  if (options.mode == CommandLineOptions::Mode::json) {
    output = statusBarJson(texts) + "\n";
  } else {
    for (const std::string& line : informationLines(texts)) output += line + "\n";
  }
  if (!writeOut(output)) {
    writeError("Selenar: " + message(QT_TRANSLATE_NOOP("CommandLine", "could not write to standard output")) + "\n");
    return exitFailure;
  }
  return exitOk;
}

// "Selenar <version> (<build>)" and the licence: the bundle's own version when the program runs
// from one, else the version this program was built as.
int printVersion(const std::optional<BundleInfo>& bundle) {
  std::string version = SELENAR_VERSION;
  std::string build = SELENAR_VERSION;
  if (bundle) {
    if (bundle->shortVersion) version = *bundle->shortVersion;
    // A bundle without a build number repeats the version: short version 1.4 alone prints "1.4
    // (1.4)", with build 27 it prints "1.4 (27)".
    build = bundle->version.value_or(version);
  }
  return writeOut("Selenar " + version + " (" + build + ")\nMIT License\n") ? exitOk : exitFailure;
}

}  // namespace

std::string commandLineUsage() {
  //: The start of --help; the lines after it are indented to line up with what follows it.
  const std::string usage = translateUtf8("CommandLine", "Usage:");
  // One more than the heading's width, for the space before the first "selenar": "Usage:" takes 6
  // columns, so the next lines start after 7 spaces. A byte count would misplace them under a
  // translated heading.
  const std::string indent(terminalColumns(usage) + 1, ' ');
  const auto option = [](std::string_view name, const char* description) {
    std::string line = "  " + std::string(name);
    // Pads the name to column 17: "  --icon FILE" has 13 characters and gets 4 spaces. resize also
    // cuts, so a name must stay under 15 characters to keep a gap before its description.
    line.resize(17, ' ');
    return line + translateUtf8("CommandLine", description) + "\n";
  };
  // The limits and the default in the --size text are plain words, not taken from the constants,
  // so a change of those must be repeated here and in the parser's message. The row with an empty
  // name continues the description of --at.
  return usage + " selenar [--print | --json] [--at TIME]\n" + indent +
         "selenar --icon FILE.png [--size PX] [--dark | --light] [--halo] [--south] [--at TIME]\n" + indent +
         "selenar --help | --version\n"
         "\n" +
         translateUtf8("CommandLine", "Without arguments Selenar shows the Moon in the status area.") + "\n\n" +
         option("--print", QT_TRANSLATE_NOOP("CommandLine", "write the menu's information lines, one per line")) +
         option("--json",
                QT_TRANSLATE_NOOP("CommandLine",
                                  "write one line of JSON for status bars (text, tooltip, class, alt, percentage)")) +
         option("--icon FILE",
                QT_TRANSLATE_NOOP("CommandLine", "draw the status icon into a PNG file (\"-\": standard output)")) +
         option("--size PX",
                QT_TRANSLATE_NOOP("CommandLine", "the icon's width and height in pixels, 1 to 4096 (default 36)")) +
         option("--dark", QT_TRANSLATE_NOOP("CommandLine", "draw for a dark background")) +
         option("--light", QT_TRANSLATE_NOOP("CommandLine", "draw for a light background (the default)")) +
         option("--halo",
                QT_TRANSLATE_NOOP("CommandLine", "draw the ring that marks a new or full moon due within 24 hours")) +
         option("--south", QT_TRANSLATE_NOOP("CommandLine", "draw the Moon as seen from the southern hemisphere")) +
         option("--at TIME",
                QT_TRANSLATE_NOOP("CommandLine", "use TIME instead of the clock: ISO 8601 with a zone offset or Z")) +
         option("",
                QT_TRANSLATE_NOOP("CommandLine", "(2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds")) +
         option("--help", QT_TRANSLATE_NOOP("CommandLine", "show this text")) +
         option("--version", QT_TRANSLATE_NOOP("CommandLine", "show the version and build"));
}

std::variant<CommandLineOptions, CommandLineError> parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLineOptions options;
  // Kept apart from options.mode so that "no mode given" can be told from a chosen one.
  std::optional<CommandLineOptions::Mode> mode;
  std::optional<std::string_view> modeArgument;
  bool help = false;
  bool version = false;
  // Each holds the option's name once it was given, for the messages after the loop; size and
  // background also use it to detect a repeat or a conflict.
  std::optional<std::string_view> sizeOption, haloOption, backgroundOption, southOption;

  ArgumentReader reader(arguments);
  while (!reader.done()) {
    const auto [name, inlineValue] = reader.take();
    // An option that takes a value must be listed here, or its "--name=value" form is refused
    // below.
    const bool takesValue = name == "--at" || name == "--icon" || name == "--size";
    if (inlineValue && !takesValue)
      return error(message(QT_TRANSLATE_NOOP("CommandLine", "%1 takes no value"), quoted(name)));

    const auto chooseMode = [&](CommandLineOptions::Mode chosen) -> std::optional<CommandLineError> {
      // A second mode is refused even if it is the same one, so "--json --json" fails too.
      if (modeArgument)
        return error(message(QT_TRANSLATE_NOOP("CommandLine", "%1 cannot be combined with %2"), quoted(name),
                             quoted(*modeArgument)));
      mode = chosen;
      modeArgument = name;
      return std::nullopt;
    };

    if (name == "--help" || name == "-h") {
      help = true;
    } else if (name == "--version") {
      version = true;
    } else if (name == "--print") {
      if (auto e = chooseMode(CommandLineOptions::Mode::print)) return *e;
    } else if (name == "--json") {
      if (auto e = chooseMode(CommandLineOptions::Mode::json)) return *e;
    } else if (name == "--icon") {
      if (auto e = chooseMode(CommandLineOptions::Mode::icon)) return *e;
      const auto file = reader.value(inlineValue);
      // An empty name, as in "--icon=", is refused like a missing one.
      if (!file || file->empty()) return error(message(QT_TRANSLATE_NOOP("CommandLine", "--icon needs a FILE.png")));
      options.iconFile = std::filesystem::path(std::string(*file));
    } else if (name == "--at") {
      if (options.at) return error(message(QT_TRANSLATE_NOOP("CommandLine", "--at is given twice")));
      const auto text = reader.value(inlineValue);
      if (!text) return error(message(QT_TRANSLATE_NOOP("CommandLine", "--at needs a TIME")));
      auto parsed = parseTimeArgument(*text);
      // The parser of times returns either an Instant or a reason. Two known reasons are
      // recognised by their text and get a translated sentence of their own; any other is appended
      // as it came.
      if (const auto* why = std::get_if<std::string>(&parsed)) {
        if (*why == notATimeReason) {
          return error(
              message(QT_TRANSLATE_NOOP("CommandLine",
                                        "--at %1 is neither an ISO 8601 time with a zone offset or Z nor Unix seconds"),
                      quoted(*text)));
        }
        if (*why == outsideYearsReason) {
          return error(
              message(QT_TRANSLATE_NOOP("CommandLine", "--at %1 lies outside the years 1 to 9999"), quoted(*text)));
        }
        return error("--at " + quoted(*text) + " " + *why);
      }
      options.at = std::get<Instant>(parsed);
    } else if (name == "--size") {
      if (sizeOption) return error(message(QT_TRANSLATE_NOOP("CommandLine", "--size is given twice")));
      const auto text = reader.value(inlineValue);
      if (!text) return error(message(QT_TRANSLATE_NOOP("CommandLine", "--size needs PX")));
      const auto size = parseIconSize(*text);
      if (!size)
        return error(
            message(QT_TRANSLATE_NOOP("CommandLine", "--size %1 is not a whole number of pixels from 1 to 4096"),
                    quoted(*text)));
      options.iconSizePx = *size;
      sizeOption = name;
    } else if (name == "--dark" || name == "--light") {
      // Repeating the same background is accepted; only "--dark" together with "--light" is a
      // conflict.
      if (backgroundOption && *backgroundOption != name) {
        return error(message(QT_TRANSLATE_NOOP("CommandLine", "%1 cannot be combined with %2"), quoted(name),
                             quoted(*backgroundOption)));
      }
      options.darkBackground = name == "--dark";
      backgroundOption = name;
    } else if (name == "--halo") {
      options.halo = true;
      haloOption = name;
    } else if (name == "--south") {
      options.southern = true;
      southOption = name;
    } else if (name == loginStartOption) {
      // The autostart entry's start takes nothing else; any other argument is named with it.
      for (const std::string_view other : arguments) {
        if (other != name) {
          return error(
              message(QT_TRANSLATE_NOOP("CommandLine", "%1 cannot be combined with %2"), quoted(name), quoted(other)));
        }
      }
      // Set without chooseMode: the loop above has shown that every argument is this same option,
      // so no other mode can have been chosen.
      mode = CommandLineOptions::Mode::statusAreaAtLogin;
    } else if (name.starts_with("-")) {
      return error(message(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), quoted(name)));
    } else {
      return error(message(QT_TRANSLATE_NOOP("CommandLine", "unexpected argument %1"), quoted(name)));
    }
  }

  // Help comes before version, and both before the checks below, so "--help --halo" shows the
  // help. A mistake found in the loop has already returned. The options are returned as
  // default-made, so their default mode has to be help.
  if (help) return CommandLineOptions{};
  if (version) {
    CommandLineOptions versionOnly;
    versionOnly.mode = CommandLineOptions::Mode::version;
    return versionOnly;
  }
  // Also reached with no arguments at all, or with icon options alone such as "--dark".
  if (!mode) {
    if (options.at) return error(message(QT_TRANSLATE_NOOP("CommandLine", "--at needs --print, --json or --icon")));
    return error(message(QT_TRANSLATE_NOOP("CommandLine", "nothing to do: give --print, --json, --icon or --help")));
  }
  if (*mode != CommandLineOptions::Mode::icon) {
    // The first one given in this fixed order is named, not the first typed: "--print --halo
    // --size 20" complains about --size.
    for (const auto& iconOnly : {sizeOption, backgroundOption, haloOption, southOption}) {
      if (iconOnly) return error(iconOnlyOptionMessage(*iconOnly));
    }
  }
  options.mode = *mode;
  return options;
}

// False for arguments that do not parse, so the login option beside any other argument does not
// count; the error itself is dropped here.
bool startsAtLogin(const std::vector<std::string_view>& arguments) {
  const auto parsed = parseCommandLine(arguments);
  const auto* options = std::get_if<CommandLineOptions>(&parsed);
  return options && options->mode == CommandLineOptions::Mode::statusAreaAtLogin;
}

// False for --icon too, and for arguments that do not parse.
bool asksForTextView(const std::vector<std::string_view>& arguments) {
  const auto parsed = parseCommandLine(arguments);
  const auto* options = std::get_if<CommandLineOptions>(&parsed);
  return options &&
         (options->mode == CommandLineOptions::Mode::print || options->mode == CommandLineOptions::Mode::json);
}

std::string statusBarJson(const RefreshTexts& texts) {
  // The result has no line end; printOrJson adds it.
  return compactJsonObject({
      {"text", std::string(texts.snapshot.phase.symbol())},
      {"tooltip", texts.tooltip},
      {"class", std::string(texts.snapshot.phase.caseName())},
      {"alt", std::string(texts.snapshot.phase.displayName())},
      {"percentage", static_cast<long long>(texts.percentage)},
  });
}

std::optional<int> runCommandLine(int argc, char** argv, const Clock& clock, const BoolSettingsSource& settings,
                                  const std::optional<BundleInfo>& bundle, IconCommand drawIcon) {
  // No value tells the caller to go on to the status area; a number is the exit code. An argc of 0
  // leaves here too, before argv + 1 is formed.
  if (argc <= 1) return std::nullopt;
  // Has to come before parsing, since the parser already builds its messages in the user's
  // language.
  loadUserTranslations();
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = parseCommandLine(arguments);
  if (const auto* failure = std::get_if<CommandLineError>(&parsed)) {
    writeError(failure->message + "\n" + commandLineUsage());
    return exitUsage;
  }
  const auto& options = std::get<CommandLineOptions>(parsed);
  switch (options.mode) {
    case CommandLineOptions::Mode::help: return writeOut(commandLineUsage()) ? exitOk : exitFailure;
    case CommandLineOptions::Mode::version: return printVersion(bundle);
    case CommandLineOptions::Mode::print:
    case CommandLineOptions::Mode::json: return printOrJson(options, clock, settings);
    // Accepted by the parser, yet there is nothing to print, so this goes on as a start without
    // arguments does.
    case CommandLineOptions::Mode::statusAreaAtLogin: return std::nullopt;
    case CommandLineOptions::Mode::icon:
      // A caller that passes no drawing function has no --icon: the option is then reported as
      // unknown, though without the usage text.
      if (drawIcon) return drawIcon(options, clock);
      writeError(error(message(QT_TRANSLATE_NOOP("CommandLine", "unknown option %1"), quoted("--icon"))).message +
                 "\n");
      return exitUsage;
  }
  // Each case above returns, so only a mode without a case gets here.
  return exitUsage;
}

}  // namespace selenar
