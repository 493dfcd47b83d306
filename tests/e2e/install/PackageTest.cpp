// The Debian package: lintian finds nothing to report, and it installs into a throwaway root
// (whose package database is a copy of this machine's, so its Depends are checked for real),
// runs from /usr there — the command line and the menu-bar app, which leaves updates to the
// package manager and offers no move — and purges without leaving a file behind.
//
// The installed files are shown at /usr only to the program under test: it runs in a mount
// namespace of its own where the root's /usr is laid over the system's (a read-only overlay).
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

struct Result {
  int status;
  QString output;
};

Result runTool(const QString& program, const QStringList& arguments) {
  QProcess tool;
  tool.setProcessChannelMode(QProcess::MergedChannels);
  tool.start(program, arguments);
  if (!tool.waitForFinished(scaledMilliseconds(std::chrono::seconds(60))))
    return {-1, "did not finish: " + tool.errorString()};
  return {tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1, QString::fromUtf8(tool.readAll())};
}

TEST(Package, LintianReportsNoErrorAndNoWarning) {
  const auto lintian = runTool("lintian", {"--fail-on", "error,warning", SELENAR_DEB});
  EXPECT_EQ(lintian.status, 0) << lintian.output.toStdString();
  for (const auto& line : lintian.output.split('\n')) {
    EXPECT_FALSE(line.startsWith("E:") || line.startsWith("W:")) << line.toStdString();
  }
}

// Stock GNOME Shell shows no status items; the extension that adds them is offered with the package.
TEST(Package, SuggestsTheExtensionThatGivesGnomeShellAStatusArea) {
  const auto suggests = runTool("dpkg-deb", {"--field", SELENAR_DEB, "Suggests"});
  ASSERT_EQ(suggests.status, 0) << suggests.output.toStdString();
  EXPECT_EQ(suggests.output.trimmed(), "gnome-shell-extension-appindicator");
}

// The programs carry the distribution's hardening (checked string functions, read-only relocations
// bound at start), which lintian reports only with --pedantic.
TEST(Package, LintianFindsEveryProgramHardened) {
#ifndef SELENAR_HARDENED
  GTEST_SKIP() << "only Release builds are hardened; _FORTIFY_SOURCE would hide faults from the sanitizers";
#endif
  const auto lintian = runTool("lintian", {"--pedantic", "--display-info", SELENAR_DEB});
  ASSERT_NE(lintian.status, -1) << lintian.output.toStdString();
  EXPECT_FALSE(lintian.output.contains("hardening-")) << lintian.output.toStdString();
}

// The package grants what LICENSE grants: its copyright file holds the licence's whole text and
// the AppStream metainfo names it.
TEST(Package, CopyrightAndMetainfoSayMit) {
  QTemporaryDir unpacked;
  const auto extract = runTool("dpkg-deb", {"-x", SELENAR_DEB, unpacked.path()});
  ASSERT_EQ(extract.status, 0) << extract.output.toStdString();
  const auto read = [](const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
  };
  const QString copyright = read(unpacked.path() + "/usr/share/doc/selenar/copyright");
  EXPECT_TRUE(copyright.contains("\nLicense: MIT\n")) << copyright.toStdString();
  QString licence = read(SELENAR_SOURCE_DIR "/LICENSE");
  licence = licence.mid(licence.indexOf("Permission is hereby granted"));
  ASSERT_FALSE(licence.isEmpty());
  // The copyright format's paragraph: each line indented by a space, an empty one written " .".
  QString paragraph;
  for (const auto& line : licence.trimmed().split('\n')) paragraph += line.isEmpty() ? " .\n" : " " + line + "\n";
  EXPECT_TRUE(copyright.endsWith(paragraph)) << copyright.toStdString();
  const QString metainfo = read(unpacked.path() + "/usr/share/metainfo/org.selenar.Selenar.metainfo.xml");
  EXPECT_TRUE(metainfo.contains("<project_license>MIT</project_license>")) << metainfo.toStdString();
}

// scripts/make-deb as a new contributor runs it: a HOME without a git identity. The maintainer is
// the project's setting unless --maintainer names another; a malformed one is refused.
TEST(Package, MakeDebNeedsNoGitIdentity) {
  QTemporaryDir home;
  const auto makeDeb = [&](const QStringList& extra) {
    QProcess tool;
    tool.setProcessChannelMode(QProcess::MergedChannels);
    auto environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", home.path());
    environment.insert("GIT_CONFIG_NOSYSTEM", "1");
    environment.insert("GIT_CONFIG_GLOBAL", "/dev/null");
    for (const char* name :
         {"GIT_AUTHOR_NAME", "GIT_AUTHOR_EMAIL", "GIT_COMMITTER_NAME", "GIT_COMMITTER_EMAIL", "EMAIL"}) {
      environment.remove(name);
    }
    tool.setProcessEnvironment(environment);
    tool.start(SELENAR_SOURCE_DIR "/scripts/make-deb",
               QStringList{"--no-build", "--build-dir", SELENAR_BUILD_DIR, "--out", home.path() + "/out"} + extra);
    const bool finished = tool.waitForFinished(scaledMilliseconds(std::chrono::seconds(100)));
    return Result{finished && tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : -1,
                  QString::fromUtf8(tool.readAll())};
  };

  const auto made = makeDeb({});
  ASSERT_EQ(made.status, 0) << made.output.toStdString();
  const auto field = runTool("dpkg-deb", {"--field", made.output.trimmed().split('\n').last(), "Maintainer"});
  EXPECT_EQ(field.output.trimmed(), "The Selenar developers <developers@selenar.invalid>");
  const auto overridden = runTool("dpkg-deb", {"--field", SELENAR_DEB, "Maintainer"});
  EXPECT_EQ(overridden.output.trimmed(), "Selenar Test Builds <builds@selenar.test>") << "as the build passed it";

  for (const char* malformed : {"Nobody", "Name <a@b>\nDepends: x", "<a@b>"}) {
    const auto refused = makeDeb({"--maintainer", malformed});
    EXPECT_EQ(refused.status, 2) << malformed;
    EXPECT_TRUE(refused.output.contains("is not \"Name <address>\"")) << refused.output.toStdString();
  }
}

class InstalledPackage : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "installing with dpkg --root and mounting an overlay need root";
    const QString admin = root() + "/var/lib/dpkg";
    ASSERT_TRUE(QDir().mkpath(admin + "/info") && QDir().mkpath(admin + "/updates"));
    ASSERT_TRUE(QFile::copy("/var/lib/dpkg/status", admin + "/status"));
    QFile available(admin + "/available");
    ASSERT_TRUE(available.open(QIODevice::WriteOnly));
  }

  QString root() const { return temp.path() + "/root"; }
  Result dpkg(const QStringList& arguments) const {
    return runTool("dpkg", QStringList{"--root=" + root()} + arguments);
  }

  // `command` run as a shell command line with the root's /usr laid over the system's.
  QStringList inPackageView(const QString& command) const {
    return {"-m",
            "--",
            "/bin/sh",
            "-c",
            "mount -t overlay selenar-package -o lowerdir=\"$1\"/usr:/usr /usr && exec " + command,
            "sh",
            root()};
  }

  // Every file or folder in the root but the package database.
  QStringList leftovers() const {
    QStringList found;
    QDirIterator it(root(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
      const QString path = it.next().mid(root().size());
      if (path != "/var" && path != "/var/lib" && !path.startsWith("/var/lib/dpkg")) found << path;
    }
    return found;
  }

  QTemporaryDir temp;
};

TEST_F(InstalledPackage, InstallsRunsFromUsrAndPurgesWithoutATrace) {
  const auto install = dpkg({"--install", SELENAR_DEB});
  ASSERT_EQ(install.status, 0) << install.output.toStdString();
  for (const char* file : {"/usr/bin/selenar", "/usr/lib/selenar/Selenar.app/Contents/Linux/Selenar",
                           "/usr/share/applications/org.selenar.Selenar.desktop",
                           "/usr/share/icons/hicolor/scalable/apps/org.selenar.Selenar.svg",
                           "/usr/share/metainfo/org.selenar.Selenar.metainfo.xml", "/usr/share/man/man1/selenar.1.gz",
                           "/usr/share/doc/selenar/copyright"}) {
    EXPECT_TRUE(QFileInfo::exists(root() + file)) << file;
  }
  const auto validate = runTool("desktop-file-validate",
                                {root() + "/usr/share/applications/org.selenar.Selenar.desktop"});
  EXPECT_EQ(validate.status, 0) << validate.output.toStdString();

  {
    TestSession session;
    const auto print = runTool("unshare", inPackageView("/usr/bin/selenar --print"));
    ASSERT_EQ(print.status, 0) << print.output.toStdString();
    EXPECT_TRUE(print.output.contains("Illumination: ")) << print.output.toStdString();
    const auto json = runTool("unshare", inPackageView("/usr/bin/selenar-cli --json"));
    ASSERT_EQ(json.status, 0) << json.output.toStdString();
    EXPECT_TRUE(json.output.contains("\"percentage\":")) << json.output.toStdString();

    TestTrayHost host(session);
    host.start();
    const QString answers = session.home() + "/alerts";
    QDir().mkpath(answers);
    AppOptions options;
    options.arguments = inPackageView("/usr/bin/selenar");
    options.extraEnvironment.insert("SELENAR_ALERT_SCRIPT", answers);
    // Links of a copy in ~/Applications that was deleted would come before /usr/bin on PATH.
    const QString bin = session.home() + "/.local/bin";
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString gone = session.home() + "/Applications/Selenar.app/Contents/Linux/";
    ASSERT_TRUE(QFile::link(gone + "Selenar", bin + "/selenar") &&
                QFile::link(gone + "selenar-cli", bin + "/selenar-cli"));
    AppProcess app(session, "/usr/bin/unshare", options);
    const auto registered = host.waitForItem(20s);
    ASSERT_TRUE(registered) << "the packaged copy registers its item";
    EXPECT_TRUE(waitUntil([&] {
      return QDir(bin).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    })) << "the stale links are gone, /usr/bin serves";
    EXPECT_EQ(QFileInfo(QStringLiteral("/proc/%1/exe").arg(app.pid())).symLinkTarget(),
              "/usr/lib/selenar/Selenar.app/Contents/Linux/Selenar");

    auto bus = session.connect("test");
    StatusItemReader item(bus, registered->service, registered->path);
    const QString label = QString::fromUtf8("Check for Updates\u2026");
    std::optional<MenuNode> menu;
    ASSERT_TRUE(waitUntil([&] {
      menu = item.menu();
      return menu && menu->child(label);
    }));
    ASSERT_TRUE(item.click(menu->child(label)->id));
    QFile alerts(answers + "/alerts.jsonl");
    ASSERT_TRUE(waitUntil([&] { return alerts.exists() && alerts.size() > 0; }, 20s));
    ASSERT_TRUE(alerts.open(QIODevice::ReadOnly));
    const auto lines = alerts.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1) << "no move offer before it";
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object().value("message").toString(),
              "Your package manager keeps Selenar up to date");
    EXPECT_FALSE(QFileInfo::exists(session.home() + "/.local/share/applications/org.selenar.Selenar.desktop"))
        << "the package's own entry serves the menu";

    app.sendSignal(SIGTERM);
    const auto exit = app.waitForExit(10s);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->code, 0);
  }

  const auto purge = dpkg({"--purge", "selenar"});
  ASSERT_EQ(purge.status, 0) << purge.output.toStdString();
  EXPECT_EQ(leftovers(), QStringList{});
  EXPECT_NE(dpkg({"--status", "selenar"}).status, 0) << "the package is gone from the database";
}

}  // namespace
}  // namespace selenar::e2e
