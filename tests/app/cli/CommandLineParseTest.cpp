/*
 * Checks in-process how command-line arguments become a mode with options or a one-line error, and
 * what is then decided from them. Most tests run a table of argument lists, without the program
 * name, through parseCommandLine or asksForTextView; the two start-up tests go through
 * runCommandLine with a main-style argv instead. The remaining tests compare the filling of
 * message placeholders with Qt's and parse the status-bar JSON back with Qt. No state is shared
 * between tests, and fixed instants, locale and zone keep the expected results independent of the
 * machine.
 */
#include "app/CommandLine.h"
#include "moon/Wording.h"
#include "platform/settings/ReadOnlyIniSettings.h"
#include "platform/time/SystemClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <unicode/timezone.h>

namespace selenar {
namespace {

using Mode = CommandLineOptions::Mode;

// The views are not copies of the text; the tables pass string literals, which outlive every call.
std::variant<CommandLineOptions, CommandLineError> parse(std::vector<std::string_view> arguments) {
  return parseCommandLine(arguments);
}

// Expected values start from the defaults with only the mode changed, so comparing whole objects
// also catches an option that was set without being asked for.
CommandLineOptions options(Mode mode) {
  CommandLineOptions o;
  o.mode = mode;
  return o;
}

TEST(ParseCommandLine, ReadsEachMode) {
  CommandLineOptions printAt = options(Mode::print);
  // 1700000000 is 2023-11-14T22:13:20Z, so the ISO spelling, the seconds and the --at= form must
  // all give this one value.
  printAt.at = fromUnixTime(1700000000);
  CommandLineOptions jsonAt = options(Mode::json);
  // The case spells this as 01:00 at +01:00: the offset is subtracted, 01:00 - 1 h = 00:00 UTC,
  // second 0.
  jsonAt.at = fromUnixTime(0);
  CommandLineOptions icon = options(Mode::icon);
  icon.iconFile = "moon.png";
  // Its case puts --icon last, which shows that options may come before the mode they belong to.
  CommandLineOptions iconFull = icon;
  iconFull.iconSizePx = 128;
  iconFull.darkBackground = true;
  iconFull.halo = true;
  iconFull.at = fromUnixTime(1700000000);
  // Only the size differs from the plain icon: --light equals the default background and may be
  // repeated, whereas a second --size is an error. 1 is the smallest size accepted.
  CommandLineOptions iconLight = icon;
  iconLight.iconSizePx = 1;

  const struct {
    std::vector<std::string_view> arguments;
    CommandLineOptions expected;
  } cases[] = {
      {{"--print"}, options(Mode::print)},
      {{"--json"}, options(Mode::json)},
      {{"--help"}, options(Mode::help)},
      {{"-h"}, options(Mode::help)},
      {{"--print", "--help"}, options(Mode::help)},
      {{"--print", "--at", "2023-11-14T22:13:20Z"}, printAt},
      {{"--at", "1700000000", "--print"}, printAt},
      {{"--print", "--at=1700000000"}, printAt},
      {{"--json", "--at", "1970-01-01T01:00:00+01:00"}, jsonAt},
      {{"--icon", "moon.png"}, icon},
      {{"--icon=moon.png"}, icon},
      {{"--icon", "moon.png", "--light"}, icon},
      {{"--halo", "--size", "128", "--dark", "--at", "1700000000", "--icon", "moon.png"}, iconFull},
      {{"--icon", "moon.png", "--size=1", "--light", "--light"}, iconLight},
      {{"--at-login"}, options(Mode::statusAreaAtLogin)},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    // ASSERT, because std::get would throw on the wrong alternative. The streamed message is
    // evaluated only on failure, so reading the error there does not throw when parsing succeeded.
    ASSERT_TRUE(std::holds_alternative<CommandLineOptions>(parsed))
        << c.arguments.front() << ": " << std::get<CommandLineError>(parsed).message;
    EXPECT_EQ(std::get<CommandLineOptions>(parsed), c.expected) << c.arguments.front();
  }
}

TEST(ParseCommandLine, NamesTheOffendingArgumentOnOneLine) {
  // For two conflicting options the later one is named first: --print --json complains about
  // '--json'. '--at-login' is the exception and leads in either order. The numeric cases sit on
  // the edges: 0 and 4097 just miss the range 1 to 4096, and 1e300 is a number but out of range,
  // while nan is not taken as a number at all. An unknown option before --help is still an error.
  const struct {
    std::vector<std::string_view> arguments;
    const char* message;
  } cases[] = {
      {{"--frobnicate"}, "Selenar: unknown option '--frobnicate'"},
      {{"-p"}, "Selenar: unknown option '-p'"},
      {{"--print", "extra"}, "Selenar: unexpected argument 'extra'"},
      {{"--print", "--json"}, "Selenar: '--json' cannot be combined with '--print'"},
      {{"--json", "--icon", "a.png"}, "Selenar: '--icon' cannot be combined with '--json'"},
      {{"--print", "--at"}, "Selenar: --at needs a TIME"},
      {{"--print", "--at", "yesterday"},
       "Selenar: --at 'yesterday' is neither an ISO 8601 time with a zone offset or Z nor Unix seconds"},
      {{"--print", "--at", "nan"},
       "Selenar: --at 'nan' is neither an ISO 8601 time with a zone offset or Z nor Unix seconds"},
      {{"--print", "--at", "1e300"}, "Selenar: --at '1e300' lies outside the years 1 to 9999"},
      {{"--print", "--at", "0", "--at", "1"}, "Selenar: --at is given twice"},
      {{"--print", "--at", "bad\nline"},
       "Selenar: --at 'bad\\x0Aline' is neither an ISO 8601 time with a zone offset or Z nor Unix seconds"},
      {{"--at", "0"}, "Selenar: --at needs --print, --json or --icon"},
      {{"--print=yes"}, "Selenar: '--print' takes no value"},
      {{"--icon"}, "Selenar: --icon needs a FILE.png"},
      {{"--icon", ""}, "Selenar: --icon needs a FILE.png"},
      {{"--icon", "a.png", "--size", "0"}, "Selenar: --size '0' is not a whole number of pixels from 1 to 4096"},
      {{"--icon", "a.png", "--size", "4097"}, "Selenar: --size '4097' is not a whole number of pixels from 1 to 4096"},
      {{"--icon", "a.png", "--size", "36px"}, "Selenar: --size '36px' is not a whole number of pixels from 1 to 4096"},
      {{"--icon", "a.png", "--size", "-5"}, "Selenar: --size '-5' is not a whole number of pixels from 1 to 4096"},
      {{"--icon", "a.png", "--size"}, "Selenar: --size needs PX"},
      {{"--icon", "a.png", "--size", "8", "--size", "9"}, "Selenar: --size is given twice"},
      {{"--icon", "a.png", "--dark", "--light"}, "Selenar: '--light' cannot be combined with '--dark'"},
      {{"--print", "--dark"}, "Selenar: --dark needs --icon FILE.png"},
      {{"--json", "--halo"}, "Selenar: --halo needs --icon FILE.png"},
      {{"--print", "--south"}, "Selenar: --south needs --icon FILE.png"},
      {{"--print", "--size", "20"}, "Selenar: --size needs --icon FILE.png"},
      {{"--bogus", "--help"}, "Selenar: unknown option '--bogus'"},
      // The autostart entry's option stands alone.
      {{"--at-login", "--print"}, "Selenar: '--at-login' cannot be combined with '--print'"},
      {{"--print", "--at-login"}, "Selenar: '--at-login' cannot be combined with '--print'"},
      {{"--at-login", "--help"}, "Selenar: '--at-login' cannot be combined with '--help'"},
      {{"--at-login=yes"}, "Selenar: '--at-login' takes no value"},
  };
  for (const auto& c : cases) {
    const auto parsed = parse(c.arguments);
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(parsed)) << c.message;
    const std::string& message = std::get<CommandLineError>(parsed).message;
    EXPECT_EQ(message, c.message);
    // A line break inside an argument must come out escaped, as in 'bad\x0Aline', or the message
    // would span two lines.
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
}

TEST(ParseCommandLine, NoArgumentsStartTheStatusAreaApp) {
  // argv needs writable char pointers, which string literals do not convert to, and ends in a null
  // pointer that argc does not count.
  char program[] = "Selenar";
  char* argv[] = {program, nullptr};
  const SystemClock clock;
  const ReadOnlyIniSettings noSettings{std::filesystem::path()};
  // nullopt means there is no exit status to return: the command line is not finished here and the
  // application goes on to start.
  EXPECT_EQ(runCommandLine(1, argv, clock, noSettings, std::nullopt), std::nullopt);
}

// The autostart entry's start is the status-area application too, and the one start at login.
TEST(ParseCommandLine, TheLoginOptionStartsTheStatusAreaAppAtLogin) {
  char program[] = "Selenar";
  char option[] = "--at-login";
  char* argv[] = {program, option, nullptr};
  const SystemClock clock;
  const ReadOnlyIniSettings noSettings{std::filesystem::path()};
  EXPECT_EQ(runCommandLine(2, argv, clock, noSettings, std::nullopt), std::nullopt);
  EXPECT_EQ(loginStartOption, "--at-login");
  EXPECT_TRUE(startsAtLogin({"--at-login"}));
  // The first element spells out its type because the element type of the braced list is deduced
  // from it. Only the lone, exact option counts as a login start; a second argument or an attached
  // value does not.
  for (const std::vector<std::string_view>& other :
       {std::vector<std::string_view>{}, {"--print"}, {"--at-login", "--print"}, {"--at-login=1"}}) {
    EXPECT_FALSE(startsAtLogin(other)) << other.size();
  }
  EXPECT_FALSE(asksForTextView({"--at-login"})) << "selenar-cli hands it to Selenar";
}

// What selenar-cli shows itself; everything else it hands to Selenar.
TEST(ParseCommandLine, TellsTheTextViewsFromTheRest) {
  // True needs a valid --print or --json line. Anything that fails to parse, such as 30 February
  // or a missing TIME, is false as well, so its error is left to Selenar.
  const struct {
    std::vector<std::string_view> arguments;
    bool textView;
  } cases[] = {
      {{"--print"}, true},
      {{"--json"}, true},
      {{"--json", "--at", "1700000000"}, true},
      {{"--at=2023-11-14T22:13:20Z", "--print"}, true},
      {{}, false},
      {{"--help"}, false},
      {{"--print", "--help"}, false},
      {{"--json", "--version"}, false},
      {{"--icon", "-"}, false},
      {{"--print", "--json"}, false},
      {{"--print", "--at"}, false},
      {{"--print", "--at", "2023-02-30T00:00Z"}, false},
      {{"--print", "--size", "3"}, false},
      {{"--print", "extra"}, false},
      {{"--print=yes"}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(asksForTextView(c.arguments), c.textView) << ::testing::PrintToString(c.arguments);
  }
}

// The messages' placeholders are filled without Qt now; for the patterns translations use (each
// of %1 and %2 as in the source, in any order) the result is QString::arg's.
TEST(CommandLineMessage, FillsPlaceholdersAsQStringArgDoes) {
  const char* patterns[] = {"%1 cannot be combined with %2",
                            "%2 und %1 schließen sich aus",
                            "%1 — %1 %2",
                            "%1%",
                            "100% %1",
                            "%1%2",
                            "nothing",
                            "%1 %% %2"};
  // The pair "%2", "%1" checks that inserted text is not scanned again: "%1 cannot be combined
  // with %2" must become "%2 cannot be combined with %1".
  const char* values[][2] = {{"'--dark'", "'--light'"}, {"%2", "%1"}, {"", "x"}, {"'a%b'", "\\x01"}, {"日本", "é"}};
  for (const char* pattern : patterns) {
    for (const auto& v : values) {
      const QString qt = QString::fromUtf8(pattern);
      if (qt.contains("%2")) {
        // The two-argument arg replaces both markers in one pass; chained arg calls would replace
        // markers inside the first value.
        EXPECT_EQ(fillIn(pattern, {v[0], v[1]}), qt.arg(QString::fromUtf8(v[0]), QString::fromUtf8(v[1])).toStdString())
            << pattern;
      }
      if (qt.contains("%1") && !qt.contains("%2")) {
        EXPECT_EQ(fillIn(pattern, {v[0]}), qt.arg(QString::fromUtf8(v[0])).toStdString()) << pattern;
      }
    }
  }
}

TEST(StatusBarJson, CarriesWaybarsFields) {
  const std::unique_ptr<icu::TimeZone> utc(icu::TimeZone::createTimeZone("UTC"));
  // 1701076246 is 2023-11-27 09:10:46 UTC, so five hours less is 04:10:46, shortly before the full
  // moon. Locale and zone are passed in rather than taken from the environment.
  const RefreshTexts texts = composeRefreshTexts(fromUnixTime(1701076246 - 3600 * 5), HighlightSettings{},
                                                 icu::Locale("en_US"), *utc);
  const std::string line = statusBarJson(texts);
  EXPECT_EQ(line.find('\n'), std::string::npos);
  QJsonParseError error{};
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << line;
  const QJsonObject object = document.object();
  // Exactly text, tooltip, class, alt and percentage; an extra key fails too.
  EXPECT_EQ(object.size(), 5);
  EXPECT_EQ(object["text"].toString().toStdString(), "\U0001F315");
  EXPECT_EQ(object["tooltip"].toString().toStdString(), texts.tooltip);
  EXPECT_EQ(object["class"].toString(), "fullMoon");
  EXPECT_EQ(object["alt"].toString(), "Full Moon");
  // toInt gives 0 for a JSON string, so the type is checked first to tell a quoted number from a
  // wrong one.
  ASSERT_TRUE(object["percentage"].isDouble());
  EXPECT_EQ(object["percentage"].toInt(), 100);
}

}  // namespace
}  // namespace selenar
