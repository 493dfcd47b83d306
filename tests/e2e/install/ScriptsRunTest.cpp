// scripts/run as a developer uses it: the build's bundle is installed as ~/Applications/Selenar.app
// and started from there, asked nothing, and a second run replaces the running copy.
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

// Both runs of a test share one session, and so one home, bus, tray host and alert folder; that is
// how the second run meets the copy the first one installed and started.
class ScriptsRun : public ::testing::Test {
 protected:
  std::unique_ptr<AppProcess> run() {
    AppOptions options;
    options.extraEnvironment.insert("SELENAR_BUILD_DIR", SELENAR_BUILD_DIR);
    options.extraEnvironment.insert("SELENAR_ALERT_SCRIPT", answers);
    return std::make_unique<AppProcess>(session, SELENAR_SCRIPTS_RUN, options);
  }

  // True once `copy` has an item registered with the tray host.
  bool registered(const AppProcess& copy) {
    // An item counts only if the bus name that owns it belongs to the process of `copy`, so an
    // item of the earlier copy can't pass for one of the later. This relies on the script keeping
    // its process id when it becomes the program.
    return waitUntil(
        [&] {
          for (const auto& item : host.items()) {
            const QDBusReply<uint> owner = bus.interface()->servicePid(item.service);
            // A name may leave the bus between the listing and this query; the reply is then an
            // error, and the next poll looks again.
            if (owner.isValid() && owner.value() == static_cast<uint>(copy.pid())) return true;
          }
          return false;
        },
        60s);
  }

  // The kernel's link names the file really being run, whichever path or link started it.
  static QString executableOf(const AppProcess& copy) {
    return QFileInfo(QStringLiteral("/proc/%1/exe").arg(copy.pid())).symLinkTarget();
  }

  // Declared first because the members below are built from it, and destroyed last.
  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("test");
  const QString answers = session.home() + "/alerts";
  const QString installed = session.home() + "/Applications/Selenar.app/Contents/Linux/Selenar";
};

TEST_F(ScriptsRun, StartsTheInstalledCopyAndASecondRunReplacesIt) {
  QDir().mkpath(answers);
  host.start();

  auto first = run();
  ASSERT_TRUE(registered(*first));
  EXPECT_EQ(executableOf(*first), installed);
  EXPECT_TRUE(QFile::exists(SELENAR_BUILD_DIR "/Selenar.app/Contents/Linux/Selenar")) << "the build's bundle stays";
  // Once quit, it can be started again from the application menu.
  const QString menuEntry = session.home() + "/.local/share/applications/org.selenar.Selenar.desktop";
  ASSERT_TRUE(waitUntil([&] { return QFile::exists(menuEntry); }));
  QFile entry(menuEntry);
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
  EXPECT_TRUE(entry.readAll().contains("Exec=\"" + installed.toUtf8() + "\"\n"));
  EXPECT_TRUE(QFile::exists(session.home() + "/.local/share/icons/hicolor/scalable/apps/org.selenar.Selenar.svg"));

  // A new login shell, with PATH as Debian's ~/.profile sets it, has both commands.
  const QString bin = session.home() + "/.local/bin";
  ASSERT_TRUE(waitUntil(
      [&] { return QFileInfo(bin + "/selenar").isSymLink() && QFileInfo(bin + "/selenar-cli").isSymLink(); }));
  EXPECT_EQ(QFileInfo(bin + "/selenar").symLinkTarget(), installed);
  ASSERT_TRUE(QFile::copy("/etc/skel/.profile", session.home() + "/.profile"));
  QProcess shell;
  auto environment = session.environment();
  // This PATH lacks ~/.local/bin. Debian's profile adds that folder only if it exists at login,
  // hence the wait for the links before the shell starts.
  environment.insert("PATH", "/usr/bin:/bin");
  shell.setProcessEnvironment(environment);
  // Joined by &&, so exit code 0 means that both commands succeeded.
  shell.start("/bin/bash", {"--login", "-c", "selenar --print && selenar-cli --json"});
  ASSERT_TRUE(shell.waitForFinished(scaledMilliseconds(30s)));
  const QString answered = QString::fromUtf8(shell.readAllStandardOutput());
  EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
  EXPECT_TRUE(answered.contains("Illumination: ")) << answered.toStdString();
  EXPECT_TRUE(answered.contains("\"percentage\":")) << answered.toStdString();

  auto second = run();
  ASSERT_TRUE(registered(*second));
  EXPECT_EQ(executableOf(*second), installed);
  // A normal exit with code 0 shows that the first copy shut down by itself and was not killed
  // outright.
  const auto ended = first->waitForExit(10s);
  ASSERT_TRUE(ended) << "the running copy is ended by the new one";
  EXPECT_EQ(ended->status, QProcess::NormalExit);
  EXPECT_EQ(ended->code, 0);

  // Checked after both runs, so an alert from either would show.
  EXPECT_FALSE(QFile::exists(answers + "/alerts.jsonl")) << "no offer to move";
  // Hidden entries are listed too, so a temporary folder left by the replacement would fail the
  // comparison.
  EXPECT_TRUE(
      QDir(session.home() + "/Applications").entryList(QDir::Hidden | QDir::AllEntries | QDir::NoDotAndDotDot) ==
      QStringList{"Selenar.app"});
}

}  // namespace
}  // namespace selenar::e2e
