// Runs the real Selenar executable as a child process: throwaway HOME and XDG_CONFIG_HOME,
// a chosen LANG and TZ, and no display or session bus, so any attempt at a GUI would fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// An exitCode of -1 means the process did not start, did not finish or was ended by a signal; a
// normal exit status is never negative.
struct Finished {
  int exitCode = -1;
  std::string out;
  std::string err;

  // Output ending in a line break splits into one empty piece too many: "a\nb\n" gives "a", "b"
  // and "". Only that last piece is dropped, so blank lines elsewhere still count, and empty
  // output gives no lines.
  std::vector<std::string> outLines() const {
    std::vector<std::string> lines;
    for (const QByteArray& line : QByteArray::fromStdString(out).split('\n')) lines.push_back(line.toStdString());
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
  // Without a line break, find gives npos and the whole text is returned.
  std::string firstErrLine() const { return err.substr(0, err.find('\n')); }
};

// Each test gets a fixture of its own and so a new temporary folder, which is removed afterwards;
// settings written by one test cannot reach another.
class SelenarProcess : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }

  QString configHome() const { return home_.filePath("config"); }

  // WriteOnly truncates, so a second call replaces the earlier settings. The file is closed when
  // this function returns, which puts the text on disk before the child starts. A failed ASSERT
  // leaves only this helper, not the calling test.
  void writeSettings(const std::string& ini) {
    ASSERT_TRUE(QDir().mkpath(configHome() + "/Selenar"));
    QFile file(configHome() + "/Selenar/Selenar.conf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromStdString(ini));
  }

  // Starts Selenar with only the variables given here (plus HOME and XDG_CONFIG_HOME).
  Finished run(const QStringList& arguments,
               const std::map<QString, QString>& environment = {{"LANG", "C.UTF-8"}, {"TZ", "UTC"}}) {
    // Starts empty instead of copying the test's own environment, so a developer's DISPLAY or
    // locale does not leak in. Passing a map replaces the default one entirely: giving LANG alone
    // also drops TZ.
    QProcessEnvironment env;
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", configHome());
    for (const auto& [name, value] : environment) env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(SELENAR_EXECUTABLE, arguments);
    Finished result;
    // ASSERT needs a void function, so failures here are recorded with ADD_FAILURE and the result
    // keeps its exitCode of -1.
    if (!process.waitForStarted(10'000)) {
      ADD_FAILURE() << "could not start " << SELENAR_EXECUTABLE;
      return result;
    }
    // Closing standard input gives a child that reads it end-of-file instead of an endless wait.
    process.closeWriteChannel();
    if (!process.waitForFinished(60'000)) {
      // The second wait lets the killed child be collected before the QProcess is destroyed.
      process.kill();
      process.waitForFinished(10'000);
      ADD_FAILURE() << "Selenar did not finish";
      return result;
    }
    // exitCode() is meaningful only after a normal exit, so a crash is mapped to -1.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
  }

  QTemporaryDir home_;
};

// Appended to a mode with +, which needs an explicit QStringList on the left because a bare braced
// list has no operators.
const QStringList newMoonInstant{"--at", "2023-11-14T22:13:20Z"};
// Five hours before the full moon of 2023-11-27 09:10 UTC.
const QString beforeFullMoon = "2023-11-27T04:10:46Z";

TEST_F(SelenarProcess, PrintsTheMenuLinesWithoutADisplay) {
  const Finished r = run(QStringList{"--print"} + newMoonInstant);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_THAT(r.outLines(), ElementsAre("\U0001F311 New Moon", "Illumination: 3%", "Moon age: 1.5 days",
                                        "Next New Moon: 12 Dec 2023, 23:30", "Next Full Moon: 27 Nov 2023, 09:10"));
}

// The status-area program itself, with no display to show it on: one line and status 1, no abort.
TEST_F(SelenarProcess, WithoutADisplayTheStatusItemExitsOneWithOneLine) {
  // No display named at all, an X display that cannot be reached, and a Wayland socket that does
  // not exist in the runtime folder.
  const std::map<QString, QString> sessions[] = {
      {{"LANG", "C.UTF-8"}},
      {{"LANG", "C.UTF-8"}, {"DISPLAY", ":65000"}, {"QT_QPA_PLATFORM", "xcb"}},
      {{"LANG", "C.UTF-8"}, {"WAYLAND_DISPLAY", "no-such-compositor"}, {"XDG_RUNTIME_DIR", home_.path()}},
  };
  for (const auto& environment : sessions) {
    const Finished r = run({}, environment);
    EXPECT_EQ(r.exitCode, 1) << "exit status -1 means a signal ended it";
    EXPECT_THAT(r.err, StartsWith("Selenar: "));
    EXPECT_THAT(r.err, HasSubstr(std::string("; ") + SELENAR_EXECUTABLE + " --print shows"))
        << "the program as started";
    // The first line break must also be the last character. The StartsWith check above has already
    // ruled out empty output, for which both sides would be equal too.
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "exactly one line: " << r.err;
    EXPECT_EQ(r.out, "");
  }
}

TEST_F(SelenarProcess, JsonIsOneLineOfWaybarFields) {
  const Finished r = run(QStringList{"--json"} + newMoonInstant);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_EQ(r.outLines().size(), 1u) << r.out;
  QJsonParseError error{};
  const QJsonObject object = QJsonDocument::fromJson(QByteArray::fromStdString(r.out), &error).object();
  ASSERT_EQ(error.error, QJsonParseError::NoError) << r.out;
  EXPECT_EQ(object["text"].toString().toStdString(), "\U0001F311");
  // The same instant as the printed menu, so the 3% here and in percentage agrees with its
  // illumination line.
  EXPECT_EQ(object["tooltip"].toString().toStdString(), "New Moon \u2014 3% illuminated");
  EXPECT_EQ(object["class"].toString(), "newMoon");
  EXPECT_EQ(object["alt"].toString(), "New Moon");
  EXPECT_TRUE(object["percentage"].isDouble());
  EXPECT_EQ(object["percentage"].toInt(), 3);
}

TEST_F(SelenarProcess, UnixSecondsNameTheSameInstant) {
  EXPECT_EQ(run({"--print", "--at", "1700000000"}).out, run(QStringList{"--print"} + newMoonInstant).out);
}

TEST_F(SelenarProcess, AnEmptyStoreHighlightsTheComingFullMoon) {
  const Finished r = run({"--print", "--at", beforeFullMoon});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_FALSE(r.outLines().empty());
  // The highlight is an additional first line, which makes six lines instead of the usual five.
  EXPECT_EQ(r.outLines().front(), "\u25CF Full Moon today at 09:10");
  EXPECT_EQ(r.outLines().size(), 6u);

  const Finished json = run({"--json", "--at", beforeFullMoon});
  EXPECT_THAT(json.out, HasSubstr("Full Moon \u2014 100% illuminated \u2014 Full Moon today at 09:10"));
}

TEST_F(SelenarProcess, HighlightFlagsComeFromTheSettingsStore) {
  // With the full moon highlight off, the phase line is first again and the count falls back to
  // five.
  writeSettings("[General]\nhighlightFullMoon=false\n");
  const Finished r = run({"--print", "--at", beforeFullMoon});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.outLines().size(), 5u);
  EXPECT_EQ(r.outLines().front(), "\U0001F315 Full Moon");

  // The two flags are independent: switching off the new moon highlight leaves the full moon's
  // line in place.
  writeSettings("[General]\nhighlightFullMoon=true\nhighlightNewMoon=false\n");
  EXPECT_EQ(run({"--print", "--at", beforeFullMoon}).outLines().size(), 6u);
}

// Dates follow LC_ALL, LC_TIME and LANG; the words follow LC_ALL, LC_MESSAGES and LANG, so an
// English text with German dates is one setting away.
TEST_F(SelenarProcess, DatesFollowTheTimeLocaleAndZoneWordsTheMessageLocale) {
  // One instant, 12 December 23:30 UTC, seen from several zones: Berlin at +1 h shows 00:30 on the
  // 13th, New York at -5 h shows 18:30, Tokyo at +9 h shows 08:30 on the 13th. In the en_GB row
  // LC_ALL overrides the German LC_TIME. The decimal mark goes with the words, not the dates. The
  // leading colon in the Tokyo row is a permitted TZ form.
  const struct {
    std::map<QString, QString> environment;
    const char* nextNew;
    const char* age;
  } cases[] = {
      // clang-format off
      {{{"LANG", "de_DE.UTF-8"}, {"TZ", "Europe/Berlin"}}, "N\u00E4chster Neumond: 13.12.2023, 00:30", "Mondalter: 1,5 Tage"},
      {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "C"}, {"TZ", "Europe/Berlin"}}, "Next New Moon: 13.12.2023, 00:30",
       "Moon age: 1.5 days"},
      {{{"LANG", "en_US.UTF-8"}, {"TZ", "UTC"}}, "Next New Moon: Dec 12, 2023, 11:30\u202FPM", "Moon age: 1.5 days"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}, {"TZ", "UTC"}}, "Next New Moon: 12.12.2023, 23:30",
       "Moon age: 1.5 days"},
      {{{"LC_ALL", "en_GB.UTF-8"}, {"LC_TIME", "de_DE.UTF-8"}, {"TZ", "UTC"}}, "Next New Moon: 12 Dec 2023, 23:30",
       "Moon age: 1.5 days"},
      {{{"LANG", "C.UTF-8"}, {"TZ", "America/New_York"}}, "Next New Moon: 12 Dec 2023, 18:30", "Moon age: 1.5 days"},
      {{{"TZ", ":Asia/Tokyo"}}, "Next New Moon: 13 Dec 2023, 08:30", "Moon age: 1.5 days"},
      // clang-format on
  };
  for (const auto& c : cases) {
    const Finished r = run(QStringList{"--print"} + newMoonInstant, c.environment);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_EQ(r.outLines().size(), 5u) << r.out;
    EXPECT_EQ(r.outLines()[3], c.nextNew);
    EXPECT_EQ(r.outLines()[2], c.age);  // English keeps its full stop in every locale
  }
}

TEST_F(SelenarProcess, BadArgumentsExit2WithTheMessageThenTheUsage) {
  const struct {
    QStringList arguments;
    const char* message;
  } cases[] = {
      {{"--bogus"}, "Selenar: unknown option '--bogus'"},
      {{"--print", "--at", "garbage"},
       "Selenar: --at 'garbage' is neither an ISO 8601 time with a zone offset or Z nor Unix seconds"},
      {{"--print", "--at", "inf"},
       "Selenar: --at 'inf' is neither an ISO 8601 time with a zone offset or Z nor Unix seconds"},
      {{"--json", "--at"}, "Selenar: --at needs a TIME"},
      {{"--print", "--json"}, "Selenar: '--json' cannot be combined with '--print'"},
      {{"--icon", "x.png", "--size", "big"}, "Selenar: --size 'big' is not a whole number of pixels from 1 to 4096"},
  };
  for (const auto& c : cases) {
    const Finished r = run(c.arguments);
    EXPECT_EQ(r.exitCode, 2) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.firstErrLine(), c.message);
    // Skips the message line; what follows on standard error must be the usage itself.
    EXPECT_THAT(r.err.substr(r.err.find('\n') + 1), StartsWith("Usage: selenar"));
  }
}

// Help that was asked for goes to standard output with status 0, whereas the usage after a bad
// argument goes to standard error with status 2.
TEST_F(SelenarProcess, HelpPrintsTheUsageAndExits0) {
  const Finished r = run({"--help"});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_THAT(r.out, StartsWith("Usage: selenar"));
  EXPECT_THAT(r.out, HasSubstr("--icon FILE.png [--size PX] [--dark | --light] [--halo] [--south] [--at TIME]"));
  EXPECT_EQ(r.err, "");
}

TEST_F(SelenarProcess, WithoutAtUsesTheClock) {
  const Finished r = run({"--print"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The current time may fall on a highlighted day, which adds a line, so only the minimum is
  // fixed and the next full moon is looked up from the end.
  EXPECT_GE(r.outLines().size(), 5u);
  EXPECT_THAT(r.outLines().back(), StartsWith("Next Full Moon: "));
}

TEST_F(SelenarProcess, IconWritesAPng) {
  const QString file = home_.filePath("moon.png");
  const Finished r = run({"--icon", file, "--size", "48", "--dark", "--halo", "--at", "1700000000"});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  QFile png(file);
  ASSERT_TRUE(png.open(QIODevice::ReadOnly));
  // The eight bytes are the PNG signature; the rest of the image is not examined here.
  EXPECT_EQ(png.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
}

TEST_F(SelenarProcess, IconThatCannotBeWrittenExits1WithTheReason) {
  const QString file = home_.filePath("no-such-folder/moon.png");
  const Finished r = run({"--icon", file});
  // Status 1 marks a valid command that failed while running. Status 2 and the usage are kept for
  // bad arguments, hence the check that no usage appears.
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_THAT(r.err, StartsWith("Selenar: "));
  EXPECT_EQ(r.err.find("Usage:"), std::string::npos);
  EXPECT_FALSE(QFile::exists(file));
}

}  // namespace
