// The real Selenar executable as a child process against local input that is not what it
// should be: settings that are FIFOs or devices, hand-written booleans, every form of TZ, a
// clock far in the future, output targets that are not regular files, and dates that do not
// exist. Each case has a throwaway HOME; nothing may block.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "tests/support/WaitUntil.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

const QByteArray pngSignature("\x89PNG\r\n\x1a\n", 8);
// Five hours before the full moon of 2023-11-27 09:10 UTC.
const QString beforeFullMoon = "2023-11-27T04:10:46Z";

struct Finished {
  int exitCode = -1;
  QByteArray out;
  std::string err;

  std::vector<std::string> outLines() const {
    std::vector<std::string> lines;
    for (const QByteArray& line : out.split('\n')) lines.push_back(line.toStdString());
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
  }
};

class LocalInput : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(home_.isValid()); }

  std::filesystem::path home() const { return home_.path().toStdString(); }
  std::filesystem::path settingsFile() const { return home() / "config" / "Selenar" / "Selenar.conf"; }
  void writeSettings(const std::string& ini) const {
    std::filesystem::create_directories(settingsFile().parent_path());
    QFile file(QString::fromStdString(settingsFile().string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(QByteArray::fromStdString(ini));
  }

  // Selenar with HOME, XDG_CONFIG_HOME, LANG=C.UTF-8 and TZ=UTC unless `environment` says
  // otherwise, in the working folder given (HOME when empty). Given ten seconds: a read that
  // blocks fails the case instead of hanging the suite.
  Finished run(const QStringList& arguments, const std::map<QString, QString>& environment = {}) const {
    QProcessEnvironment env;
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("LANG", "C.UTF-8");
    env.insert("TZ", "UTC");
    for (const auto& [name, value] : environment) env.insert(name, value);
    QProcess process;
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(home_.path());
    process.start(SELENAR_EXECUTABLE, arguments);
    Finished result;
    if (!process.waitForStarted(selenar::testing::scaledMilliseconds(std::chrono::seconds(10)))) {
      ADD_FAILURE() << "could not start " << SELENAR_EXECUTABLE;
      return result;
    }
    process.closeWriteChannel();
    if (!process.waitForFinished(selenar::testing::scaledMilliseconds(std::chrono::seconds(10)))) {
      process.kill();
      process.waitForFinished(selenar::testing::scaledMilliseconds(std::chrono::seconds(10)));
      ADD_FAILURE() << "Selenar did not finish: it blocked";
      return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError().toStdString();
    return result;
  }

  QTemporaryDir home_;
};

// Something at the settings path that is no settings file: the store counts as empty (both
// events highlighted), and reading it neither blocks (a FIFO) nor runs without end (/dev/zero).
TEST_F(LocalInput, ASettingsPathThatIsNoRegularFileReadsAsAnEmptyStore) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
  };
  const Case cases[] = {
      {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
      {"a link to /dev/zero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }},
      {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(settingsFile());
    std::filesystem::create_directories(settingsFile().parent_path());
    c.make(settingsFile());
    for (const char* mode : {"--print", "--json"}) {
      const Finished r = run({mode, "--at", beforeFullMoon});
      EXPECT_EQ(r.exitCode, 0) << r.err;
      EXPECT_THAT(r.out.toStdString(), HasSubstr("Full Moon today at 09:10")) << mode;
    }
  }
}

TEST_F(LocalInput, HandWrittenBooleansReadAsTheirWords) {
  struct Case {
    const char* written;
    bool highlighted;
  };
  for (const Case& c : {Case{"no", false}, Case{"OFF", false}, Case{"0", false}, Case{"False", false},
                        Case{"yes", true}, Case{"On", true}, Case{"maybe", true}}) {
    SCOPED_TRACE(c.written);
    writeSettings(std::string("[General]\nhighlightFullMoon=") + c.written + "\n");
    const Finished r = run({"--print", "--at", beforeFullMoon});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    ASSERT_FALSE(r.outLines().empty());
    EXPECT_EQ(r.outLines().front() == "\u25CF Full Moon today at 09:10", c.highlighted) << r.outLines().front();
  }
}

// "Next New Moon: 12 Dec 2023, 23:31" in UTC as the instant it names.
std::time_t instantOfLine(const std::string& line) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto colon = line.find(": ");
  std::tm utc{};
  char month[8] = {};
  if (colon == std::string::npos || std::sscanf(line.c_str() + colon + 2, "%d %3s %d, %d:%d", &utc.tm_mday, month,
                                                &utc.tm_year, &utc.tm_hour, &utc.tm_min) != 5) {
    ADD_FAILURE() << "not a date line: " << line;
    return 0;
  }
  for (int i = 0; i < 12; ++i) {
    if (std::string(month) == months[i]) utc.tm_mon = i;
  }
  utc.tm_year -= 1900;
  return ::timegm(&utc);
}

// The same line as glibc's localtime_r writes the instant in zone `tz`.
std::string glibcLine(const std::string& utcLine, const char* tz) {
  static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t instant = instantOfLine(utcLine);
  const std::string saved = std::getenv("TZ") ? std::getenv("TZ") : "";
  ::setenv("TZ", tz, 1);
  ::tzset();
  std::tm local{};
  ::localtime_r(&instant, &local);
  ::setenv("TZ", saved.c_str(), 1);
  ::tzset();
  char text[80];
  std::snprintf(text, sizeof text, "%d %s %d, %02d:%02d", local.tm_mday, months[local.tm_mon], local.tm_year + 1900,
                local.tm_hour, local.tm_min);
  return utcLine.substr(0, utcLine.find(": ") + 2) + text;
}

// The next new and full moon as Selenar writes them under each TZ, against glibc's local time
// of the same instants: winter and summer of both hemispheres, and moons close to a change.
TEST_F(LocalInput, EveryFormOfTzGivesTheLocalTimesOfTheCLibrary) {
  const char* zones[] = {
      "CET-1CEST,M3.5.0,M10.5.0/3",
      "NPT-5:45",
      "<+0545>-5:45",
      "<-03>3",
      "JST-9",
      "AEST-10AEDT,M10.1.0,M4.1.0/3",
      "<+1030>-10:30<+11>-11,M10.1.0,M4.1.0",
      "IST-2IDT,M3.4.4/26,M10.5.0",
      "XST5XDT",
      "not a zone",
      "",
      "Europe/Berlin",
      ":Europe/Berlin",
      "/usr/share/zoneinfo/America/Sao_Paulo",
      ":/usr/share/zoneinfo/Asia/Kathmandu",
      ":",
  };
  // The new moon of 2023-10-14 and full moon of 2023-10-28 come just before Europe's change on
  // the 29th; the full moon of 2024-03-25 falls between America's and Europe's spring changes.
  const QString instants[] = {"2023-01-10T00:00Z", "2023-07-01T00:00Z", "2023-10-13T00:00Z", "2024-03-15T00:00Z"};
  for (const QString& at : instants) {
    const Finished utc = run({"--print", "--at", at});
    ASSERT_EQ(utc.exitCode, 0) << utc.err;
    const auto utcLines = utc.outLines();
    ASSERT_GE(utcLines.size(), 2u);
    const std::vector<std::string> utcDates(utcLines.end() - 2, utcLines.end());
    for (const char* tz : zones) {
      SCOPED_TRACE(at.toStdString() + " TZ=" + tz);
      const Finished local = run({"--print", "--at", at}, {{"TZ", tz}});
      ASSERT_EQ(local.exitCode, 0) << local.err;
      const auto lines = local.outLines();
      ASSERT_GE(lines.size(), 2u);
      EXPECT_EQ(lines[lines.size() - 2], glibcLine(utcDates[0], tz));
      EXPECT_EQ(lines[lines.size() - 1], glibcLine(utcDates[1], tz));
    }
  }
}

// A zone file that is a FIFO would block glibc's and ICU's reads: it counts as absent (UTC).
TEST_F(LocalInput, AZoneFileThatIsAFifoCountsAsAbsent) {
  const auto fifo = home() / "zone";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const Finished utc = run({"--print", "--at", beforeFullMoon});
  const Finished r = run({"--print", "--at", beforeFullMoon}, {{"TZ", QString::fromStdString(":" + fifo.string())}});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, utc.out);
}

QString libfaketime() {
  for (const char* path :
       {"/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1", "/usr/lib/aarch64-linux-gnu/faketime/libfaketime.so.1",
        "/usr/lib/faketime/libfaketime.so.1"}) {
    if (QFile::exists(path)) return path;
  }
  return {};
}

// The clock read where std::chrono's nanoseconds have run out, and at the end of the range:
// the lines are those of --at for the same instant.
TEST_F(LocalInput, TheClockIsRightUpToTheYear9999) {
  const QString faketime = libfaketime();
  ASSERT_FALSE(faketime.isEmpty()) << "libfaketime is not installed (Debian package faketime)";
  struct Case {
    const char* clock;  // as libfaketime reads it, frozen
    const char* at;
  };
  for (const Case& c :
       {Case{"2262-04-12 00:00:00", "2262-04-12T00:00:00Z"}, Case{"9999-06-01 12:00:00", "9999-06-01T12:00:00Z"},
        Case{"2023-11-27 04:10:46", "2023-11-27T04:10:46Z"}}) {
    SCOPED_TRACE(c.clock);
    // In sanitizer builds the preloaded library comes before the runtime.
    const Finished clock = run({"--print"}, {{"LD_PRELOAD", faketime},
                                             {"FAKETIME", c.clock},
                                             {"FAKETIME_DONT_FAKE_MONOTONIC", "1"},
                                             {"ASAN_OPTIONS", "verify_asan_link_order=0"}});
    const Finished at = run({"--print", "--at", c.at});
    ASSERT_EQ(clock.exitCode, 0) << clock.err;
    EXPECT_EQ(clock.out.toStdString(), at.out.toStdString());
    EXPECT_THAT(clock.out.toStdString(), HasSubstr(std::string(c.clock).substr(0, 4)))
        << "the next moons lie in that year";
  }
}

// --icon FILE for every kind of FILE: a regular file is replaced by a new one, "-" is standard
// output, a FIFO or device is written in place and stays what it was, anything else is refused.
TEST_F(LocalInput, IconTargetsOfEveryKind) {
  const auto regular = home() / "moon.png";
  std::ofstream(regular) << "old";
  struct stat before {};
  ::stat(regular.c_str(), &before);
  Finished r = run({"--icon", QString::fromStdString(regular.string())});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  struct stat after {};
  ::stat(regular.c_str(), &after);
  EXPECT_NE(after.st_ino, before.st_ino) << "replaced by a rename, not rewritten in place";
  QFile written(QString::fromStdString(regular.string()));
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.read(8), pngSignature);

  r = run({"--icon", "-"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.out.startsWith(pngSignature));
  EXPECT_FALSE(std::filesystem::exists(home() / "-")) << "no file named '-'";

  r = run({"--icon", "/dev/stdout"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(r.out.startsWith(pngSignature));

  r = run({"--icon", "/dev/null"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

  r = run({"--icon", "/dev/full"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Selenar: No space left on device: /dev/full\n");
  EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));

  const auto fifo = home() / "fifo.png";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The reader is there first, so the writer's open does not wait.
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  r = run({"--icon", QString::fromStdString(fifo.string())});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  char head[8] = {};
  EXPECT_EQ(::read(reader, head, sizeof head), 8);
  EXPECT_EQ(QByteArray(head, 8), pngSignature);
  ::close(reader);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo)) << "still a FIFO";

  const auto folder = home() / "folder.png";
  std::filesystem::create_directory(folder);
  r = run({"--icon", QString::fromStdString(folder.string())});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "Selenar: Is a directory: " + folder.string() + "\n");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST_F(LocalInput, VersionNamesTheVersionTheBuildAndTheLicence) {
  const Finished r = run({"--version"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.toStdString(),
            std::string("Selenar ") + SELENAR_VERSION + " (" + SELENAR_VERSION + ")\nMIT License\n");
}

TEST_F(LocalInput, ADateThatDoesNotExistIsNamedAsSuch) {
  struct Case {
    const char* at;
    const char* why;
  };
  for (const Case& c :
       {Case{"2023-02-29T12:00:00Z", "February 2023 has no day 29"},
        Case{"2023-02-30T00:00Z", "February 2023 has no day 30"}, Case{"2023-04-31T00:00Z", "April 2023 has no day 31"},
        Case{"2023-13-01T00:00Z", "there is no month 13"}, Case{"2023-00-10T00:00Z", "there is no month 00"},
        Case{"2016-12-31T23:59:60Z", "Unix time has no leap seconds (second 60)"},
        Case{"2023-11-14T24:00:00Z", "there is no time of day 24:00:00"},
        Case{"2023-11-14T22:60Z", "there is no time of day 22:60:00"}}) {
    SCOPED_TRACE(c.at);
    const Finished r = run({"--print", "--at", c.at});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_THAT(r.err, StartsWith(std::string("Selenar: --at '") + c.at +
                                  "' names a date or time that does not exist: " + c.why + "\n"));
  }
  // A leap day that exists is a date like any other.
  EXPECT_EQ(run({"--print", "--at", "2024-02-29T12:00:00Z"}).exitCode, 0);
}

}  // namespace
