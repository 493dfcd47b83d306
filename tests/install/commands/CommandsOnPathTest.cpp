// selenar and selenar-cli in ~/.local/bin: which launch writes, rewrites or removes the links,
// that a shell with Debian's ~/.profile finds them, and that nothing of the user's is replaced.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/wait.h>

#include <optional>

#include "install/CommandsOnPath.h"
#include "platform/files/SystemFiles.h"
#include "platform/files/UserCommandLinks.h"
#include "platform/settings/IniSettings.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ThrowawayHome.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "tests/support/doubles/RecordingRelauncher.h"
#include "tests/support/doubles/ScriptedAlerts.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using test::readText;

// Makes the parent folders before writing, so a test can put a script deep inside a home folder
// that doesn't exist yet.
void writeText(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  test::writeText(file, text);
}

// Gives the tests a home folder in a temporary directory, with real settings and file access but
// recording or scripted doubles for the rest. GoogleTest builds a new fixture for each test, so no
// link or bundle carries over from one test to the next.
class CommandsOnPathTest : public ::testing::Test {
 protected:
  // The paths are worked out from temp on each call and create nothing: home() and bin() exist
  // only once a test writes below them.
  fs::path root() const { return fs::path(temp.path().toStdString()); }
  fs::path home() const { return root() / "home"; }
  // Spelled out here, not taken from UserCommandLinks::defaultFolder as links() does, so the
  // expectations also fail if the default folder stops being ~/.local/bin.
  fs::path bin() const { return home() / ".local" / "bin"; }
  UserCommandLinks links() const { return UserCommandLinks(UserCommandLinks::defaultFolder(home())); }

  // A bundle whose programs print which program of which bundle they are.
  fs::path makeBundle(const fs::path& bundle, bool withCli = true) const {
    for (const char* program : {"Selenar", "selenar-cli"}) {
      if (!withCli && std::string(program) == "selenar-cli") continue;
      const auto file = bundle / "Contents" / "Linux" / program;
      // The path is written into the script when the bundle is made. Started through a link, the
      // program therefore prints the bundle's path and not the link's, which tells a test which
      // copy ran.
      writeText(file, "#!/bin/sh\necho '" + file.string() + "'\n");
      // Without the execute bit a shell would find the link but couldn't start the program behind
      // it.
      fs::permissions(file, fs::perms::owner_all);
    }
    return bundle;
  }

  // keepLinks for `bundle`; the failures it reported.
  std::vector<std::string> keep(const fs::path& bundle, bool packageOwned) {
    // Two calls in one test work on the same settings, alerts and recorders; only the bundle and
    // the package flag differ.
    const Translocation::Environment environment{
        bundle, home(), Translocation::applicationsFolders(home()), settings, alerts, application, files, relauncher};
    std::vector<std::string> failures;
    // The callback gets a view, so the text is copied into the vector to outlast the call. An
    // empty result means that nothing was reported, not that links were written.
    CommandsOnPath::keepLinks(environment, packageOwned, links(),
                              [&](std::string_view reason) { failures.emplace_back(reason); });
    return failures;
  }

  // The target as the link stores it, even when nothing is there. A missing path, a plain file and
  // a folder make read_symlink fail, so they come back as nullopt too.
  std::optional<fs::path> linkTarget(const char* command) const {
    std::error_code error;
    const auto target = fs::read_symlink(bin() / command, error);
    if (error) return std::nullopt;
    return target;
  }

  // Must stay the first member: settings builds its path from root(), which reads temp, and
  // members are initialized in the order they are declared. The folder is also deleted last, after
  // settings is gone.
  QTemporaryDir temp;
  IniSettings settings{root() / "Selenar.conf"};
  ScriptedAlerts alerts;
  testing::RecordingApplication application;
  SystemFiles files;
  testing::RecordingRelauncher relauncher;
};

// A login shell as Debian sets one up, from its own ~/.profile, finds both commands by name.
TEST_F(CommandsOnPathTest, ALoginShellWithDebiansProfileFindsBothCommands) {
  ASSERT_TRUE(fs::exists("/etc/skel/.profile"));
  const auto bundle = makeBundle(home() / "Applications" / "Selenar.app");
  EXPECT_TRUE(keep(bundle, false).empty());
  // Debian's profile adds ~/.local/bin to PATH only if that folder exists at login, so the links
  // have to be written before the shell starts.
  fs::copy_file("/etc/skel/.profile", home() / ".profile");

  // env -i drops the test runner's own environment, and the PATH given here doesn't contain bin();
  // only the profile can add it. A login bash reads ~/.profile because this home has no
  // ~/.bash_profile or ~/.bash_login.
  testing::ChildProcess shell({"/usr/bin/env", "-i", "HOME=" + home().string(), "PATH=/usr/bin:/bin", "/bin/bash",
                               "--login", "-c", "selenar; selenar-cli"},
                              {});
  const auto output = shell.readAll();
  const auto status = shell.wait();
  // The shell's status is that of selenar-cli, the last command. If selenar isn't found, the
  // comparison of the output shows it.
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << output;
  EXPECT_EQ(output, (bundle / "Contents/Linux/Selenar").string() + "\n" +
                        (bundle / "Contents/Linux/selenar-cli").string() + "\n");
}

// What a launch does to the links, by where the copy runs and what the links start.
struct LinkCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  const char* runningFrom;                // the running bundle, below the home folder
  // nullopt means that no links are made beforehand, and then bin() isn't created either.
  std::optional<const char*> linksStart;  // the bundle the present links start, below the home folder
  // With false the links dangle. Read only when linksStart is set.
  bool programsExist;                     // whether that bundle is there
  // Handed to keepLinks as it is. The packaged rows run from usr/lib below the temporary home, so
  // the path doesn't make them packaged; this flag does.
  bool packageOwned;
  // untouched covers both links that stay as they were and links that were absent and stay absent.
  enum { untouched, pointHere, removed } outcome;
};
// GoogleTest finds this by argument-dependent lookup and shows the row's name in place of its raw
// bytes.
void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name; }

// TestWithParam would bring in a second ::testing::Test base beside the fixture's, so only the
// parameter interface is added.
class KeepLinks : public CommandsOnPathTest, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(KeepLinks, WritesRewritesOrLeavesTheLinks) {
  const auto& c = GetParam();
  const auto bundle = makeBundle(home() / c.runningFrom);
  std::optional<fs::path> other;
  if (c.linksStart) {
    other = home() / *c.linksStart;
    if (c.programsExist) makeBundle(*other);
    fs::create_directories(bin());
    fs::create_symlink(*other / "Contents/Linux/Selenar", bin() / "selenar");
    fs::create_symlink(*other / "Contents/Linux/selenar-cli", bin() / "selenar-cli");
  }

  // Leaving links alone is a normal outcome: the untouched rows must report no failure either.
  EXPECT_TRUE(keep(bundle, c.packageOwned).empty());

  for (const auto& [command, program] : {std::pair{"selenar", "Selenar"}, std::pair{"selenar-cli", "selenar-cli"}}) {
    SCOPED_TRACE(command);
    switch (c.outcome) {
      case LinkCase::untouched:
        EXPECT_EQ(linkTarget(command), other ? std::optional(*other / "Contents/Linux" / program) : std::nullopt);
        break;
      case LinkCase::pointHere: EXPECT_EQ(linkTarget(command), bundle / "Contents/Linux" / program); break;
      // symlink_status looks at the link itself. fs::exists on the plain path would follow it and
      // call a dangling link absent, so a link that was left behind would pass.
      case LinkCase::removed: EXPECT_FALSE(fs::exists(fs::symlink_status(bin() / command))); break;
    }
  }
}

// The rows cross the place of the running copy with the state of the links. With links to a
// missing Applications/Selenar.app, a copy in Downloads points them at itself, while a packaged
// copy removes them. If that bundle exists, both leave the links alone.
INSTANTIATE_TEST_SUITE_P(Launches, KeepLinks,
                         ::testing::Values(LinkCase{"inApplicationsWithoutLinks", "Applications/Selenar.app",
                                                    std::nullopt, false, false, LinkCase::pointHere},
                                           LinkCase{"inApplicationsOverAnotherCopy", "Applications/Selenar.app",
                                                    "Downloads/Selenar.app", true, false, LinkCase::pointHere},
                                           LinkCase{"inApplicationsOverACopyThatIsGone", "Applications/Selenar.app",
                                                    "Trash/Selenar.app", false, false, LinkCase::pointHere},
                                           LinkCase{"elsewhereWithoutLinks", "Downloads/Selenar.app", std::nullopt,
                                                    false, false, LinkCase::untouched},
                                           LinkCase{"elsewhereOverACopyThatExists", "Downloads/Selenar.app",
                                                    "Applications/Selenar.app", true, false, LinkCase::untouched},
                                           LinkCase{"elsewhereOverACopyThatIsGone", "Downloads/Selenar.app",
                                                    "Applications/Selenar.app", false, false, LinkCase::pointHere},
                                           LinkCase{"packagedWithoutLinks", "usr/lib/selenar/Selenar.app", std::nullopt,
                                                    false, true, LinkCase::untouched},
                                           LinkCase{"packagedOverACopyThatExists", "usr/lib/selenar/Selenar.app",
                                                    "Applications/Selenar.app", true, true, LinkCase::untouched},
                                           LinkCase{"packagedOverACopyThatIsGone", "usr/lib/selenar/Selenar.app",
                                                    "Applications/Selenar.app", false, true, LinkCase::removed}),
                         [](const auto& info) { return std::string(info.param.name); });

// A command of the user's own at either name stays as it is, whatever the copy; the other name
// is still kept.
TEST_F(CommandsOnPathTest, WhatIsNotSelenarsLinkIsNeverReplacedOrRemoved) {
  const auto bundle = makeBundle(home() / "Applications" / "Selenar.app");
  struct Own {
    const char* name;
    std::function<void(const fs::path&)> make;
  };
  for (const auto& own :
       {Own{"script", [](const fs::path& at) { writeText(at, "#!/bin/sh\necho mine\n"); }},
        Own{"link elsewhere", [](const fs::path& at) { fs::create_symlink("/usr/bin/true", at); }},
        Own{"dangling link elsewhere", [](const fs::path& at) { fs::create_symlink("/nowhere/selenar", at); }},
        Own{"folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }}}) {
    SCOPED_TRACE(own.name);
    // Clears the previous round's entry and its selenar-cli link. remove_all deletes a symlink
    // without following it, so /usr/bin/true isn't touched.
    fs::remove_all(bin());
    fs::create_directories(bin());
    own.make(bin() / "selenar");
    const auto before = fs::symlink_status(bin() / "selenar").type();
    for (const bool packaged : {false, true}) {
      EXPECT_TRUE(keep(packaged ? makeBundle(home() / "usr/Selenar.app") : bundle, packaged).empty());
      EXPECT_EQ(fs::symlink_status(bin() / "selenar").type(), before);
      // The type alone can't show that a link was replaced by another link. Selenar's own would
      // end in "Selenar", while the targets made here end in "true" and "selenar".
      EXPECT_FALSE(linkTarget("selenar") && linkTarget("selenar")->filename() == "Selenar");
    }
    // Written by the unpackaged launch, which comes first. The packaged launch after it must leave
    // the link, since the bundle it starts still exists.
    EXPECT_EQ(linkTarget("selenar-cli"), bundle / "Contents/Linux/selenar-cli");
  }
  EXPECT_TRUE(fs::is_directory(bin() / "selenar" / "inside")) << "the folder is still there";
}

// A bundle without selenar-cli gets no selenar-cli link that would fail, and a link of it that
// starts a program that is gone goes.
TEST_F(CommandsOnPathTest, ABundleWithoutTheLeanProgramLinksOnlySelenar) {
  const auto bundle = makeBundle(home() / "Applications" / "Selenar.app", false);
  fs::create_directories(bin());
  // Trash/Selenar.app is never made, so this link has the form of one of Selenar's own but starts
  // nothing.
  fs::create_symlink(home() / "Trash/Selenar.app/Contents/Linux/selenar-cli", bin() / "selenar-cli");
  EXPECT_TRUE(keep(bundle, false).empty());
  EXPECT_EQ(linkTarget("selenar"), bundle / "Contents/Linux/Selenar");
  EXPECT_FALSE(fs::exists(fs::symlink_status(bin() / "selenar-cli")));
}

TEST_F(CommandsOnPathTest, AFolderThatCannotBeMadeIsReportedForEachCommand) {
  // A plain file at bin() makes creating the folder fail. It must also survive the attempt, which
  // the last line checks.
  writeText(bin(), "a file where the folder should be");
  const auto failures = keep(makeBundle(home() / "Applications" / "Selenar.app"), false);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_NE(failures[0].find(bin().string()), std::string::npos) << failures[0];
  EXPECT_EQ(readText(bin()), "a file where the folder should be");
}

// Judged from the text of the path; the bundles named here needn't exist. The refused ones are
// relative, lack an .app folder, have no name before .app, or end without a program name.
TEST(BundleProgramPath, IsAProgramInTheContentsOfAnAppFolder) {
  struct Case {
    const char* path;
    bool program;
  };
  for (const auto& c :
       {Case{"/home/u/Applications/Selenar.app/Contents/Linux/Selenar", true},
        Case{"/usr/lib/selenar/Selenar.app/Contents/Linux/selenar-cli", true},
        Case{"Selenar.app/Contents/Linux/Selenar", false}, Case{"/usr/bin/selenar", false},
        Case{"/opt/Selenar/Contents/Linux/Selenar", false}, Case{"/opt/.app/Contents/Linux/Selenar", false},
        Case{"/opt/Selenar.app/Contents/Linux/", false}}) {
    EXPECT_EQ(isBundleProgramPath(c.path), c.program) << c.path;
  }
}

}  // namespace
}  // namespace selenar
