// selenar-cli beside Selenar in the bundle: the same bytes and exit status as Selenar for every
// command line, in every shipped language, with and without a settings file (a throwaway HOME);
// every command line but --print and --json handed to Selenar; and no Qt library in the process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>

namespace {

struct Finished {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

const QString bundleLinux = QStringLiteral(SELENAR_BUNDLE_LINUX);

// C, and each language the bundle ships (i18n/selenar_<language>.ts), chosen by LANG.
QStringList shippedLanguages() {
  QStringList languages{"C.UTF-8"};
  for (const QString& ts : QDir(QStringLiteral(SELENAR_I18N_FOLDER)).entryList({"selenar_*.ts"}, QDir::Files)) {
    languages << ts.mid(8, ts.size() - 11) + ".UTF-8";
  }
  return languages;
}

class LeanProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    ASSERT_TRUE(QDir().mkpath(home_.filePath("config/Selenar")));
  }

  // The settings file turns both highlights off; without one both are on.
  void writeSettings(bool present) {
    const QString path = home_.filePath("config/Selenar/Selenar.conf");
    QFile::remove(path);
    if (!present) return;
    QFile settings(path);
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nhighlightNewMoon = false\nhighlightFullMoon=\"off\" ; both\n");
  }

  Finished run(const QString& program, const QStringList& arguments, const QString& language,
               const QString& languageList = {}) {
    QProcessEnvironment env;
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("LANG", language);
    if (!languageList.isEmpty()) env.insert("LANGUAGE", languageList);
    env.insert("TZ", "Europe/Berlin");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Finished result;
    if (!process.waitForStarted(10'000) || !process.waitForFinished(60'000)) {
      process.kill();
      process.waitForFinished(10'000);
      ADD_FAILURE() << program.toStdString() << " did not run";
      return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
  }

  void expectSameAnswer(const QStringList& arguments, const QString& language, const QString& languageList = {}) {
    const std::string label = (language + " " + languageList + " " + arguments.join(' ')).toStdString();
    Finished lean = run(bundleLinux + "/selenar-cli", arguments, language, languageList);
    const Finished full = run(bundleLinux + "/Selenar", arguments, language, languageList);
    // Without --at both read the clock: the minute may turn between the runs, rarely.
    if (!arguments.contains("--at") && lean.out != full.out)
      lean = run(bundleLinux + "/selenar-cli", arguments, language, languageList);
    EXPECT_EQ(lean.exitCode, full.exitCode) << label;
    EXPECT_EQ(lean.out, full.out) << label;
    EXPECT_EQ(lean.err, full.err) << label;
    EXPECT_FALSE(full.out.isEmpty() && full.err.isEmpty()) << label;
  }

  QTemporaryDir home_;
};

TEST_F(LeanProgram, PrintsAndWritesJsonAsSelenarDoesInEveryLanguage) {
  // 2023-11-13T09:27Z was a new moon: ages of 0, 1, 2, 4, 5, 11, 12, 21 and 22 whole days (the
  // plural forms differ between them in Polish and others); then the day before and the day of
  // the full moon of 2023-11-27 (an event line while its highlight is on); and the year 1.
  const int newMoon = 1699867620;
  QStringList instants;
  for (const int days : {0, 1, 2, 4, 5, 11, 12, 21, 22}) instants << QString::number(newMoon + days * 86400 + 3600);
  instants << "2023-11-26T10:00:00+01:00"
           << "2023-11-27T00:30:00+01:00"
           << "0001-01-01T00:00:00Z";
  const QStringList languages = shippedLanguages();
  ASSERT_GE(languages.size(), 9);
  for (const bool settingsFile : {false, true}) {
    writeSettings(settingsFile);
    for (const QString& language : languages) {
      for (const QString& at : instants) {
        expectSameAnswer({"--print", "--at", at}, language);
        expectSameAnswer({"--json", "--at=" + at}, language);
      }
    }
  }
}

TEST_F(LeanProgram, ChoosesTheLanguageAsSelenarDoes) {
  writeSettings(false);
  const struct {
    const char* lang;
    const char* languageList;
  } cases[] = {
      {"de_DE.UTF-8", "fr:de"},
      {"de_DE.UTF-8", "en:de"},
      {"pt_BR.UTF-8", ""},
      {"pt_PT.UTF-8", ""},
      {"sr_RS.UTF-8@latin", ""},
      {"xx_YY.UTF-8", "pl"},
      {"C", "de"},
      {"POSIX", ""},
      {"ja_JP.eucJP", ""},
      {"fr_CA.UTF-8", "sv"},
      {"", ""},
      {"nl", ""},
  };
  for (const auto& c : cases) {
    expectSameAnswer({"--print", "--at", "2023-11-26T10:00:00+01:00"}, c.lang, c.languageList);
    expectSameAnswer({"--json", "--at", "1700000000"}, c.lang, c.languageList);
  }
}

TEST_F(LeanProgram, AnswersEveryOtherCommandLineAsSelenarDoes) {
  writeSettings(true);
  const std::vector<QStringList> commandLines{
      {"--print"},  // the clock
      {"--json"},
      {"--print", "--json"},
      {"--at", "--print"},
      {"--print", "--at", "2023-02-30T00:00Z"},
      {"--print", "--at", "10000-01-01T00:00Z"},
      {"--json", "--size", "3"},
      {"--print", "--help"},
      {"--json", "--version"},
      {"--version"},
      {"--help"},
      {"--nonsense"},
      {"--print", "stray"},
      {"--print=1"},
      {"--at", "1700000000"},
  };
  for (const QString language : {"C.UTF-8", "de_DE.UTF-8", "ja_JP.UTF-8", "pl_PL.UTF-8"}) {
    for (const QStringList& arguments : commandLines) expectSameAnswer(arguments, language);
  }
}

TEST_F(LeanProgram, HandsTheIconToSelenar) {
  const Finished lean = run(bundleLinux + "/selenar-cli", {"--icon", "-", "--size", "16", "--at", "1700000000"},
                            "C.UTF-8");
  const Finished full = run(bundleLinux + "/Selenar", {"--icon", "-", "--size", "16", "--at", "1700000000"}, "C.UTF-8");
  EXPECT_EQ(lean.exitCode, 0);
  EXPECT_TRUE(lean.out.startsWith("\x89PNG"));
  EXPECT_EQ(lean.out, full.out);
}

// Beside a stand-in Selenar that names its arguments: which command lines selenar-cli hands over,
// and that without one beside it, it still answers.
TEST_F(LeanProgram, HandsOverAllButValidPrintAndJson) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString cli = folder.filePath("selenar-cli");
  ASSERT_TRUE(QFile::copy(bundleLinux + "/selenar-cli", cli));
  const QString standIn = folder.filePath("Selenar");
  {
    QFile script(standIn);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"Selenar got $#:$*\"\nexit 7\n");
  }
  ASSERT_TRUE(QFile::setPermissions(standIn, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

  const struct {
    QStringList arguments;
    const char* handedOver;  // what the stand-in prints, or null when selenar-cli answers itself
  } cases[] = {
      {{"--print", "--at", "1700000000"}, nullptr},
      {{"--json"}, nullptr},
      {{}, "Selenar got 0:\n"},
      {{"--help"}, "Selenar got 1:--help\n"},
      {{"--version"}, "Selenar got 1:--version\n"},
      {{"--print", "--version"}, "Selenar got 2:--print --version\n"},
      {{"--icon", "-"}, "Selenar got 2:--icon -\n"},
      {{"--print", "--json"}, "Selenar got 2:--print --json\n"},
      {{"--print", "--at", "yesterday"}, "Selenar got 3:--print --at yesterday\n"},
      {{"--bogus"}, "Selenar got 1:--bogus\n"},
  };
  for (const auto& c : cases) {
    const Finished result = run(cli, c.arguments, "C.UTF-8");
    const std::string label = c.arguments.join(' ').toStdString();
    if (c.handedOver) {
      EXPECT_EQ(result.exitCode, 7) << label;
      EXPECT_EQ(result.out.toStdString(), c.handedOver) << label;
    } else {
      EXPECT_EQ(result.exitCode, 0) << label;
      EXPECT_FALSE(result.out.startsWith("Selenar got")) << label;
    }
  }

  ASSERT_TRUE(QFile::remove(standIn));
  const Finished alone = run(cli, {"--bogus"}, "C.UTF-8");
  EXPECT_EQ(alone.exitCode, 2);
  EXPECT_TRUE(alone.err.startsWith("Selenar: unknown option '--bogus'\n")) << alone.err.toStdString();
  const Finished version = run(cli, {"--version"}, "C.UTF-8");
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_TRUE(version.out.startsWith("Selenar ")) << version.out.toStdString();
}

// The shared libraries a real run of `program --print` has mapped, by file name, read from
// /proc/<pid>/maps while it waits to write its lines into a pipe that is already full.
std::set<std::string> librariesMappedBy(const std::string& program) {
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return {};
  ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
  const std::string filler(4096, 'x');
  while (::write(pipeEnds[1], filler.data(), filler.size()) > 0) {}
  ::fcntl(pipeEnds[1], F_SETFL, 0);
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDOUT_FILENO);
    ::execl(program.c_str(), program.c_str(), "--print", "--at", "1700000000", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  const std::string proc = "/proc/" + std::to_string(child);
  // Blocked in its write: the state turns to S (sleeping) once it is there.
  std::string maps;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    std::ifstream statFile(proc + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    const auto close = stat.rfind(')');
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S') {
      std::ifstream mapsFile(proc + "/maps");
      maps.assign(std::istreambuf_iterator<char>(mapsFile), std::istreambuf_iterator<char>());
      break;
    }
    std::this_thread::yield();
  }
  // Let it finish: empty the pipe, then reap it.
  char buffer[65536];
  while (::read(pipeEnds[0], buffer, sizeof buffer) > 0) {}
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  std::set<std::string> libraries;
  std::istringstream lines(maps);
  for (std::string line; std::getline(lines, line);) {
    const auto slash = line.find('/');
    if (slash == std::string::npos) continue;
    const std::string path = line.substr(slash);
    const std::string name = path.substr(path.rfind('/') + 1);
    if (name.find(".so") != std::string::npos) libraries.insert(name.substr(0, name.find(".so")));
  }
  return libraries;
}

TEST(LeanProgramLibraries, MapsIcuAndTheCLibrariesOnly) {
  ::signal(SIGPIPE, SIG_IGN);
  const std::set<std::string> lean = librariesMappedBy(SELENAR_BUNDLE_LINUX "/selenar-cli");
  std::set<std::string> allowed{"libicuuc", "libicui18n", "libicudata", "libstdc++",
                                "libm",     "libgcc_s",   "libc",       "ld-linux-x86-64"};
#if defined(__SANITIZE_ADDRESS__)
  allowed.insert({"libasan", "libubsan"});  // the sanitizer build links its runtimes into every program
#endif
  EXPECT_TRUE(lean.contains("libicui18n")) << "maps not read";
  for (const std::string& library : lean) EXPECT_TRUE(allowed.contains(library)) << library;
  // The same look at Selenar does see Qt.
  const std::set<std::string> full = librariesMappedBy(SELENAR_BUNDLE_LINUX "/Selenar");
  EXPECT_TRUE(full.contains("libQt6Core"));
}

}  // namespace
