// The application menu's entry and icon: what is written, that the desktop's own tools accept it
// and start exactly the bundle's program, and when a launch rewrites or removes it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "install/ApplicationMenu.h"
#include "platform/files/PackagedBundle.h"
#include "platform/files/SystemFiles.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/Settings.h"
#include "platform/session/ApplicationMenuEntry.h"
#include "platform/session/DesktopEntry.h"
#include "platform/settings/IniSettings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ThrowawayHome.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "tests/support/doubles/RecordingRelauncher.h"
#include "tests/support/doubles/ScriptedAlerts.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
// One name serves the entry file, the icon file and the Icon key. The desktop looks the icon up by
// that key, so they have to agree.
const std::string identifier = "org.selenar.Selenar";

using test::readText;

void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  test::writeText(file, text);
}

// Runs a tool to its end; its exit status and output.
std::pair<int, std::string> run(const std::vector<std::string>& argv,
                                const std::map<std::string, std::string>& env = {}) {
  // The output is drained before waiting, since a child blocked on a full pipe would never exit.
  testing::ChildProcess child(argv, env);
  const auto output = child.readAll();
  const auto status = child.wait();
  // A child ended by a signal has no exit status and gives -1, which no normal exit (0 to 255) can
  // be mistaken for.
  return {status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1, output};
}

// Gives each test a home of its own below a temporary folder, with bundles that hold the real
// template and icon. Tests either call entry().write() to write at once, or keep() to go through
// the decision a launch makes.
class ApplicationMenuTest : public ::testing::Test {
 protected:
  fs::path root() const { return fs::path(temp.path().toStdString()); }
  fs::path home() const { return root() / "home"; }
  fs::path dataHome() const { return home() / ".local" / "share"; }
  ApplicationMenuEntry entry() const { return ApplicationMenuEntry(dataHome(), identifier); }

  // A bundle with the real resources and a program that records the path it was started by.
  fs::path makeBundle(const fs::path& bundle) const {
    const auto resources = bundle / "Contents" / "Resources";
    fs::create_directories(resources);
    for (const char* name : {"Selenar.desktop.template", "Selenar.svg"}) {
      // copy_file throws when the target exists, so makeBundle can be called just once for a given
      // path.
      fs::copy_file(fs::path(SELENAR_RESOURCES) / name, resources / name);
    }
    const auto program = bundle / "Contents" / "Linux" / "Selenar";
    writeText(program, "#!/bin/sh\nprintf '%s' \"$0\" > \"$MARKER\"\n");
    fs::permissions(program, fs::perms::owner_all);
    return bundle;
  }

  Translocation::Environment environment(const fs::path& bundle) {
    return Translocation::Environment{
        bundle, home(), Translocation::applicationsFolders(home()), settings, alerts, application, files, relauncher};
  }

  // keepEntry for `bundle`; the failures it reported.
  std::vector<std::string> keep(const fs::path& bundle, bool packageOwned) {
    std::vector<std::string> failures;
    // Reasons are copied into strings, since a string_view does not own its text. An empty result
    // means that no failure was reported, not that something was written.
    ApplicationMenu::keepEntry(environment(bundle), packageOwned, entry(),
                               [&](std::string_view reason) { failures.emplace_back(reason); });
    return failures;
  }

  // Members are built in this order and settings needs root(), so temp must stay first. It is also
  // destroyed last, after the objects that use its folder.
  QTemporaryDir temp;
  IniSettings settings{root() / "Selenar.conf"};
  ScriptedAlerts alerts;
  testing::RecordingApplication application;
  SystemFiles files;
  testing::RecordingRelauncher relauncher;
};

TEST_F(ApplicationMenuTest, WritesAValidEntryAndTheIconInTheThemeFolders) {
  const auto bundle = makeBundle(home() / "Applications" / "Selenar.app");
  entry().write(bundle);

  EXPECT_EQ(entry().entryPath(), dataHome() / "applications" / "org.selenar.Selenar.desktop");
  EXPECT_EQ(entry().iconPath(), dataHome() / "icons/hicolor/scalable/apps/org.selenar.Selenar.svg");
  EXPECT_EQ(readText(entry().iconPath()), readText(bundle / "Contents/Resources/Selenar.svg"));
  const auto group = DesktopEntry::readGroup(entry().entryPath());
  EXPECT_EQ(group.at("Name"), "Selenar");
  EXPECT_EQ(group.at("Icon"), identifier);
  EXPECT_EQ(group.at("StartupNotify"), "false");
  EXPECT_FALSE(group.at("Categories").empty());
  EXPECT_EQ(entry().startedProgram(), bundle / "Contents/Linux/Selenar");

  const auto [status, output] = run({"/usr/bin/desktop-file-validate", entry().entryPath().string()});
  EXPECT_EQ(status, 0) << output;
  EXPECT_EQ(output, "") << "no warning or hint either";
}

TEST_F(ApplicationMenuTest, AnEntryThatIsCurrentIsNotRewritten) {
  const auto bundle = makeBundle(home() / "Applications" / "Selenar.app");
  entry().write(bundle);
  // The text would be the same after a rewrite too; only the inode shows whether a new file took
  // the old one's place.
  struct stat before {};
  ASSERT_EQ(::stat(entry().entryPath().c_str(), &before), 0);
  entry().write(bundle);
  struct stat after {};
  ASSERT_EQ(::stat(entry().entryPath().c_str(), &after), 0);
  EXPECT_EQ(before.st_ino, after.st_ino) << "the same file, not a new one renamed over it";
}

// The session's launcher (GLib, through gio launch) starts exactly the bundle's program. Paths
// holding % are left out, as for the autostart entry: GLib refuses them although the format allows.
TEST_F(ApplicationMenuTest, TheSessionLauncherStartsExactlyThatProgram) {
  ASSERT_TRUE(fs::exists("/usr/bin/gio")) << "gio (libglib2.0-bin) is needed";
  // The names strain different parts of the quoting: spaces, quotes and backquotes, shell
  // expansion, backslashes, and operators or wildcards. In the fourth, the C++ literal stands for
  // one backslash inside the word and two at the end, which have to come through the entry and the
  // launcher unchanged.
  for (const std::string folder : {"My Apps", "q\"u'o`te", "$HOME ${x} $(id)", "back\\slash \\\\", "a;b&c|d>e<f~*?#"}) {
    SCOPED_TRACE(folder);
    const auto bundle = makeBundle(root() / folder / "Selenar.app");
    entry().write(bundle);
    const auto [valid, complaints] = run({"/usr/bin/desktop-file-validate", entry().entryPath().string()});
    EXPECT_EQ(valid, 0) << complaints;

    const auto marker = root() / "started-as";
    // The rounds share one marker, and a leftover from the last one would end the wait at once.
    fs::remove(marker);
    // MARKER reaches the program through gio's environment. The bus address points to a socket
    // that is never created, which keeps the launch away from the user's running session.
    const auto [status, output] = run(
        {"/usr/bin/gio", "launch", entry().entryPath().string()},
        {{"MARKER", marker.string()}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (root() / "no-bus").string()}});
    ASSERT_EQ(status, 0) << output;
    // gio returns once the program is spawned; it writes the marker soon after.
    testing::waitUntil([&] { return !readText(marker).empty(); });
    // The wait is for text and not just for the file, because the shell creates the marker empty
    // before printf fills it. If the wait runs out, this comparison fails.
    EXPECT_EQ(readText(marker), (bundle / "Contents/Linux/Selenar").string());
  }
}

TEST_F(ApplicationMenuTest, ABundleWithoutItsResourcesFailsNamingTheFile) {
  const auto bundle = makeBundle(home() / "Applications" / "Selenar.app");
  fs::remove(bundle / "Contents/Resources/Selenar.desktop.template");
  const auto failures = keep(bundle, false);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("Selenar.desktop.template"), std::string::npos) << failures[0];
  EXPECT_FALSE(fs::exists(entry().entryPath()));
}

TEST_F(ApplicationMenuTest, AnUnwritableDataFolderIsReportedNotThrown) {
  // A regular file in the way stops folder creation even for root, which permission bits would
  // not. That keep() returns at all shows that nothing was thrown.
  writeText(dataHome() / "applications", "a file where the folder should be");
  const auto failures = keep(makeBundle(home() / "Applications" / "Selenar.app"), false);
  EXPECT_EQ(failures.size(), 1u);
}

// What a launch does to the menu, by where the copy runs and what the entry starts.
struct KeepCase {
  const char* name;
  const char* runningFrom;                 // the running bundle, below the home folder
  std::optional<const char*> entryStarts;  // the program of the present entry, below the home folder
  bool programExists;                      // whether that program is there
  bool packageOwned;
  // untouched covers both an entry whose text stays the same and an absent entry that stays
  // absent.
  enum { untouched, pointsHere, removed } outcome;
};
void PrintTo(const KeepCase& c, std::ostream* out) { *out << c.name; }

class KeepEntry : public ApplicationMenuTest, public ::testing::WithParamInterface<KeepCase> {};

TEST_P(KeepEntry, WritesRewritesOrLeavesTheEntry) {
  const auto& c = GetParam();
  const auto bundle = makeBundle(home() / c.runningFrom);
  std::optional<std::string> before;
  if (c.entryStarts) {
    // For a program that is gone, only the path is formed and nothing is created there. The
    // running bundle then lends its template, so the entry can still name the absent program.
    const auto other = c.programExists ? makeBundle(home() / *c.entryStarts) : home() / *c.entryStarts;
    const auto& source = c.programExists ? other : bundle;  // resources to make the entry from
    // Only the entry is written, without an icon, so an icon found later was put there by
    // keepEntry.
    writeText(entry().entryPath(),
              applicationMenuEntryText(readText(source / "Contents/Resources/Selenar.desktop.template"),
                                       other / "Contents/Linux/Selenar", identifier));
    before = readText(entry().entryPath());
  }

  // packageOwned is passed in and does not follow from the path: the usr folder here lies below
  // the test's home, not at the root. Leaving or removing an entry is no failure either, so the
  // list stays empty in each case.
  EXPECT_TRUE(keep(bundle, c.packageOwned).empty());

  switch (c.outcome) {
    case KeepCase::untouched:
      if (before) {
        EXPECT_EQ(readText(entry().entryPath()), *before);
      } else {
        EXPECT_FALSE(fs::exists(entry().entryPath()));
      }
      break;
    case KeepCase::pointsHere:
      EXPECT_EQ(entry().startedProgram(), bundle / "Contents/Linux/Selenar");
      EXPECT_TRUE(fs::exists(entry().iconPath()));
      break;
    case KeepCase::removed: EXPECT_FALSE(fs::exists(entry().entryPath())); break;
  }
}

// The eight cases come down to three rules. A copy in Applications takes the entry over; one
// elsewhere does so only when an entry exists and its program is gone; a packaged one never
// writes, but removes an entry whose program is gone. In elsewhereOverACopyThatIsGone, the entry
// names Trash/Selenar.app, which was never created, so it is pointed at the copy in Downloads. The
// case names become test names, which is why they hold letters only.
INSTANTIATE_TEST_SUITE_P(Launches, KeepEntry,
                         ::testing::Values(KeepCase{"inApplicationsWithoutEntry", "Applications/Selenar.app",
                                                    std::nullopt, false, false, KeepCase::pointsHere},
                                           KeepCase{"inApplicationsOverAnotherCopy", "Applications/Selenar.app",
                                                    "Downloads/Selenar.app", true, false, KeepCase::pointsHere},
                                           KeepCase{"elsewhereWithoutEntry", "Downloads/Selenar.app", std::nullopt,
                                                    false, false, KeepCase::untouched},
                                           KeepCase{"elsewhereOverACopyThatExists", "Downloads/Selenar.app",
                                                    "Applications/Selenar.app", true, false, KeepCase::untouched},
                                           KeepCase{"elsewhereOverACopyThatIsGone", "Downloads/Selenar.app",
                                                    "Trash/Selenar.app", false, false, KeepCase::pointsHere},
                                           KeepCase{"packagedWithoutEntry", "usr/lib/selenar/Selenar.app", std::nullopt,
                                                    false, true, KeepCase::untouched},
                                           KeepCase{"packagedOverACopyThatExists", "usr/lib/selenar/Selenar.app",
                                                    "Applications/Selenar.app", true, true, KeepCase::untouched},
                                           KeepCase{"packagedOverACopyThatIsGone", "usr/lib/selenar/Selenar.app",
                                                    "Applications/Selenar.app", false, true, KeepCase::removed}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bundle below /usr belongs to the package manager; the test is on paths already resolved.
TEST(PackageOwnedBundle, IsOneBelowTheRootOnly) {
  struct Case {
    const char* path;
    bool below;
  };
  // Whole components count: /usrlocal begins with the same letters but is another folder, and a
  // usr deeper in the path does not match. /usr is not below itself, with or without a trailing
  // slash.
  for (const auto& c :
       {Case{"/usr/lib/selenar/Selenar.app", true}, Case{"/usr/Selenar.app", true}, Case{"/usr", false},
        Case{"/usr/", false}, Case{"/usrlocal/Selenar.app", false}, Case{"/home/u/usr/Selenar.app", false},
        Case{"/usr/../home/Selenar.app", false}, Case{"/root/Applications/Selenar.app", false}}) {
    EXPECT_EQ(isBelow(c.path, "/usr"), c.below) << c.path;
  }
  EXPECT_TRUE(isPackageOwnedBundle("/usr/lib/selenar/Selenar.app")) << "also when the bundle is not there";
  EXPECT_FALSE(isPackageOwnedBundle(fs::temp_directory_path() / "Selenar.app"));
}

TEST(Metainfo, TheBundlesMetainfoIsValidAppStream) {
  // --no-net leaves web links unchecked, so the result does not depend on a connection; --explain
  // puts the reasons into the output that a failure prints.
  const auto [status, output] = run({"/usr/bin/appstreamcli", "validate", "--no-net", "--explain", SELENAR_METAINFO});
  EXPECT_EQ(status, 0) << output;
}

}  // namespace
}  // namespace selenar
