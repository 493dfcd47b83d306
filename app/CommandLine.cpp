#include "app/CommandLine.h"

#include <charconv>
#include <cstdio>
#include <iostream>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include "app/TimeArgument.h"
#include "moon/UpcomingEvent.h"
#include "platform/files/Bundle.h"
#include "platform/ports/Clock.h"
#include "platform/time/SystemClock.h"
#include "platform/icon/MoonIconImage.h"
#include "platform/files/OutputFile.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"
#include "platform/settings/IniSettings.h"
#include "platform/time/UserLocale.h"

namespace selenar {

namespace {

constexpr int exitOk = 0;
constexpr int exitFailure = 1;
constexpr int exitUsage = 2;

// An argument as it may appear in a one-line message: control characters are escaped.
std::string quoted(std::string_view argument) {
  std::string out = "'";
  for (const unsigned char c : argument) {
    if (c < 0x20 || c == 0x7F) {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\x%02X", c);
      out += escape;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "'";
}

CommandLineError error(std::string message) { return CommandLineError{"Selenar: " + std::move(message)}; }

// Walks the arguments; options take their value as the next argument or after '='.
class ArgumentReader {
 public:
  explicit ArgumentReader(const std::vector<std::string_view>& arguments) : arguments_(arguments) {}

  bool done() const { return next_ >= arguments_.size(); }

  // The option's name and, for "--name=value", its inline value.
  std::pair<std::string_view, std::optional<std::string_view>> take() {
    const std::string_view argument = arguments_[next_++];
    if (argument.starts_with("--")) {
      if (const auto equals = argument.find('='); equals != std::string_view::npos) {
        return {argument.substr(0, equals), argument.substr(equals + 1)};
      }
    }
    return {argument, std::nullopt};
  }

  std::optional<std::string_view> value(std::optional<std::string_view> inlineValue) {
    if (inlineValue) return inlineValue;
    if (done()) return std::nullopt;
    return arguments_[next_++];
  }

 private:
  const std::vector<std::string_view>& arguments_;
  std::size_t next_ = 0;
};

std::optional<int> parseIconSize(std::string_view text) {
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < smallestIconSizePx || value > largestIconSizePx) return std::nullopt;
  return value;
}

std::string iconOnlyOptionMessage(std::string_view name) { return std::string(name) + " needs --icon FILE.png"; }

bool writeOut(const std::string& text) {
  std::cout << text;
  std::cout.flush();
  return static_cast<bool>(std::cout);
}

int printOrJson(const CommandLineOptions& options) {
  // The same store, locale and zone the menu uses, so both show the same lines.
  const IniSettings settings;
  const HighlightSettings highlights = HighlightSettings::load(settings);
  const Instant now = options.at ? *options.at : SystemClock().now();
  std::optional<RefreshTexts> composed;
  try {
    composed = composeRefreshTexts(now, highlights, userTimeLocale(), *systemTimeZone());
  } catch (const std::exception& failure) {  // ICU without its data: nothing to show
    std::cerr << "Selenar: " << failure.what() << "\n";
    return exitFailure;
  }
  const RefreshTexts& texts = *composed;

  std::string output;
  if (options.mode == CommandLineOptions::Mode::json) {
    output = statusBarJson(texts) + "\n";
  } else {
    for (const std::string& line : informationLines(texts)) output += line + "\n";
  }
  if (!writeOut(output)) {
    std::cerr << "Selenar: could not write to standard output\n";
    return exitFailure;
  }
  return exitOk;
}

int writeIcon(const CommandLineOptions& options) {
  const Instant now = options.at ? *options.at : SystemClock().now();
  const SelenarInfo info = SelenarCalculator::snapshot(now);
  std::string image;
  try {
    image = MoonIconImage::png(options.iconSizePx, info.illuminatedFraction, info.isWaxing, options.darkBackground,
                               options.halo);
    if (options.iconFile != "-") {
      writeOutputFile(options.iconFile, image);
      return exitOk;
    }
  } catch (const SystemError& failure) {
    std::cerr << "Selenar: " << failure.what() << "\n";
    return exitFailure;
  }
  // "-" is standard output, as for other command-line tools.
  std::cout.write(image.data(), static_cast<std::streamsize>(image.size()));
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "Selenar: could not write to standard output\n";
    return exitFailure;
  }
  return exitOk;
}

// "Selenar <version> (<build>)": the bundle's own when the program runs from one, else the
// version this program was built as.
int printVersion() {
  std::string version = SELENAR_VERSION;
  std::string build = SELENAR_VERSION;
  if (const auto bundle = mainBundle()) {
    if (bundle->shortVersion) version = *bundle->shortVersion;
    build = bundle->version.value_or(version);
  }
  return writeOut("Selenar " + version + " (" + build + ")\n") ? exitOk : exitFailure;
}

}  // namespace

std::string commandLineUsage() {
  return "Usage: Selenar [--print | --json] [--at TIME]\n"
         "       Selenar --icon FILE.png [--size PX] [--dark | --light] [--halo] [--at TIME]\n"
         "       Selenar --help | --version\n"
         "\n"
         "Without arguments Selenar shows the Moon in the status area.\n"
         "\n"
         "  --print        write the menu's information lines, one per line\n"
         "  --json         write one line of JSON for status bars (text, tooltip, class, alt, percentage)\n"
         "  --icon FILE    draw the status icon into a PNG file (\"-\": standard output)\n"
         "  --size PX      the icon's width and height in pixels, 1 to 4096 (default 36)\n"
         "  --dark         draw for a dark background\n"
         "  --light        draw for a light background (the default)\n"
         "  --halo         draw the ring that marks a new or full moon due within 24 hours\n"
         "  --at TIME      use TIME instead of the clock: ISO 8601 with a zone offset or Z\n"
         "                 (2023-11-14T22:13:20Z, 2023-11-14T23:13+01:00) or Unix seconds\n"
         "  --help         show this text\n"
         "  --version      show the version and build\n";
}

std::variant<CommandLineOptions, CommandLineError> parseCommandLine(const std::vector<std::string_view>& arguments) {
  CommandLineOptions options;
  std::optional<CommandLineOptions::Mode> mode;
  std::optional<std::string_view> modeArgument;
  bool help = false;
  bool version = false;
  std::optional<std::string_view> sizeOption, haloOption, backgroundOption;

  ArgumentReader reader(arguments);
  while (!reader.done()) {
    const auto [name, inlineValue] = reader.take();
    const bool takesValue = name == "--at" || name == "--icon" || name == "--size";
    if (inlineValue && !takesValue) return error(quoted(name) + " takes no value");

    const auto chooseMode = [&](CommandLineOptions::Mode chosen) -> std::optional<CommandLineError> {
      if (modeArgument) return error(quoted(name) + " cannot be combined with " + quoted(*modeArgument));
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
      if (!file || file->empty()) return error("--icon needs a FILE.png");
      options.iconFile = std::filesystem::path(std::string(*file));
    } else if (name == "--at") {
      if (options.at) return error("--at is given twice");
      const auto text = reader.value(inlineValue);
      if (!text) return error("--at needs a TIME");
      auto parsed = parseTimeArgument(*text);
      if (const auto* why = std::get_if<std::string>(&parsed)) return error("--at " + quoted(*text) + " " + *why);
      options.at = std::get<Instant>(parsed);
    } else if (name == "--size") {
      if (sizeOption) return error("--size is given twice");
      const auto text = reader.value(inlineValue);
      if (!text) return error("--size needs PX");
      const auto size = parseIconSize(*text);
      if (!size) return error("--size " + quoted(*text) + " is not a whole number of pixels from 1 to 4096");
      options.iconSizePx = *size;
      sizeOption = name;
    } else if (name == "--dark" || name == "--light") {
      if (backgroundOption && *backgroundOption != name) {
        return error(quoted(name) + " cannot be combined with " + quoted(*backgroundOption));
      }
      options.darkBackground = name == "--dark";
      backgroundOption = name;
    } else if (name == "--halo") {
      options.halo = true;
      haloOption = name;
    } else if (name.starts_with("-")) {
      return error("unknown option " + quoted(name));
    } else {
      return error("unexpected argument " + quoted(name));
    }
  }

  if (help) return CommandLineOptions{};
  if (version) {
    CommandLineOptions versionOnly;
    versionOnly.mode = CommandLineOptions::Mode::version;
    return versionOnly;
  }
  if (!mode) {
    if (options.at) return error("--at needs --print, --json or --icon");
    return error("nothing to do: give --print, --json, --icon or --help");
  }
  if (*mode != CommandLineOptions::Mode::icon) {
    for (const auto& iconOnly : {sizeOption, backgroundOption, haloOption}) {
      if (iconOnly) return error(iconOnlyOptionMessage(*iconOnly));
    }
  }
  options.mode = *mode;
  return options;
}

std::string statusBarJson(const RefreshTexts& texts) {
  const auto qt = [](std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); };
  const QJsonObject object{
      {"text", qt(texts.snapshot.phase.symbol())},
      {"tooltip", qt(texts.tooltip)},
      {"class", qt(texts.snapshot.phase.caseName())},
      {"alt", qt(texts.snapshot.phase.displayName())},
      {"percentage", texts.percentage},
  };
  return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

std::optional<int> runCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const auto parsed = parseCommandLine(arguments);
  if (const auto* failure = std::get_if<CommandLineError>(&parsed)) {
    std::cerr << failure->message << "\n" << commandLineUsage();
    return exitUsage;
  }
  const auto& options = std::get<CommandLineOptions>(parsed);
  switch (options.mode) {
    case CommandLineOptions::Mode::help:
      return writeOut(commandLineUsage()) ? exitOk : exitFailure;
    case CommandLineOptions::Mode::version:
      return printVersion();
    case CommandLineOptions::Mode::print:
    case CommandLineOptions::Mode::json:
      return printOrJson(options);
    case CommandLineOptions::Mode::icon:
      return writeIcon(options);
  }
  return exitUsage;
}

}  // namespace selenar
