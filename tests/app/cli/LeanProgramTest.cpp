// selenar-cli beside Selenar in the bundle: the same bytes and exit status as Selenar for every
// command line, in every shipped language (a throwaway HOME with a settings file that changes what
// --print shows).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <string>

namespace {

struct Finished {
  int exitCode = -1;
  QByteArray out;
  QByteArray err;
};

class LeanProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    ASSERT_TRUE(QDir().mkpath(home_.filePath("config/Selenar")));
    QFile settings(home_.filePath("config/Selenar/Selenar.conf"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nhighlightNewMoon=false\nhighlightFullMoon=true\n");
  }

  Finished run(const char* program, const QStringList& arguments, const QString& language) {
    QProcessEnvironment env;
    env.insert("HOME", home_.path());
    env.insert("XDG_CONFIG_HOME", home_.filePath("config"));
    env.insert("LANG", language);
    env.insert("TZ", "Europe/Berlin");
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QString(SELENAR_BUNDLE_LINUX) + "/" + program, arguments);
    Finished result;
    if (!process.waitForStarted(10'000) || !process.waitForFinished(60'000)) {
      process.kill();
      process.waitForFinished(10'000);
      ADD_FAILURE() << program << " did not run";
      return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
  }

  QTemporaryDir home_;
};

TEST_F(LeanProgram, AnswersEveryCommandLineAsSelenarDoes) {
  const QStringList languages{"C.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ja_JP.UTF-8", "pt_BR.UTF-8", "pl_PL.UTF-8"};
  const std::vector<QStringList> commandLines{
      {"--print", "--at", "2023-12-14T00:00:00Z"},
      {"--json", "--at", "1700000000"},
      {"--print", "--at", "2024-01-25T18:54:00+01:00"},
      {"--print"},  // the clock: both runs fall in the same minute but for a rare tick, checked below
      {"--print", "--json"},
      {"--at", "--print"},
      {"--print", "--at", "2023-02-30T00:00Z"},
      {"--json", "--size", "3"},
      {"--print", "--help"},
      {"--json", "--version"},
      {"--version"},
      {"--nonsense"},
  };
  for (const QString& language : languages) {
    for (const QStringList& arguments : commandLines) {
      const std::string label = (language + " " + arguments.join(' ')).toStdString();
      Finished lean = run("selenar-cli", arguments, language);
      Finished full = run("Selenar", arguments, language);
      if (arguments == QStringList{"--print"} && lean.out != full.out) lean = run("selenar-cli", arguments, language);
      EXPECT_EQ(lean.exitCode, full.exitCode) << label;
      EXPECT_EQ(lean.out, full.out) << label;
      EXPECT_EQ(lean.err, full.err) << label;
      EXPECT_FALSE(full.out.isEmpty() && full.err.isEmpty()) << label;
    }
  }
}

TEST_F(LeanProgram, HandsTheIconToSelenar) {
  const Finished lean = run("selenar-cli", {"--icon", "-", "--size", "16", "--at", "1700000000"}, "C.UTF-8");
  const Finished full = run("Selenar", {"--icon", "-", "--size", "16", "--at", "1700000000"}, "C.UTF-8");
  EXPECT_EQ(lean.exitCode, 0);
  EXPECT_TRUE(lean.out.startsWith("\x89PNG"));
  EXPECT_EQ(lean.out, full.out);
}

}  // namespace
