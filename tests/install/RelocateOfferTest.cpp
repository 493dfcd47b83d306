/*
 * Drives the relocation offer made to a copy running below an AppTranslocation folder and checks
 * the traces it leaves: alerts shown, relaunches recorded, terminations counted and bundles on
 * disk. A test prepares a bundle, and perhaps the candidate folders or a scripted answer, then
 * hands environment() to Translocation::offerToRelocate. True means the offer dealt with the
 * launch by moving, quitting or failing; false means the path was no concern.
 * Translocation::relocate is called directly where just the copy or its error is wanted.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ports/SystemError.h"
#include "platform/process/ShellRelauncher.h"
#include "tests/install/TranslocationFixture.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::Field;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

namespace selenar {
namespace {

using testing::makeSampleBundle;
using testing::readFile;
using testing::snapshot;
using testing::TranslocationTest;
using testing::waitUntil;

// Tests compare the whole struct, so a changed word, button or style fails them. Where a test
// scripts no answer, the outcome it expects is that of the first button.
const Alert relocateOffer{
    "Move Selenar to the Applications folder",
    "Selenar is running from a temporary location, which stops Launch at Login and automatic updates from "
    "working. Selenar will move itself to the Applications folder and relaunch.",
    {"Move and Relaunch", "Quit"},
    AlertStyle::informational};

class RelocateOfferTest : public TranslocationTest {
 protected:
  // The base class is built first, so sandbox already exists here. One component of the path is
  // exactly AppTranslocation, which makes the offer apply, and the label "new" tells this bundle
  // from an older one at the destination.
  RelocateOfferTest() : bundle(sandbox / "private" / "AppTranslocation" / "8F3A" / "d" / "Selenar.app") {
    makeSampleBundle(bundle, "new");
  }
  fs::path bundle;
};

TEST_F(RelocateOfferTest, AnOrdinaryPathIsNoConcernAndShowsNothing) {
  const auto downloaded = sandbox / "Downloads" / "Selenar.app";
  makeSampleBundle(downloaded);
  EXPECT_FALSE(Translocation::offerToRelocate(environment(downloaded)));
  EXPECT_THAT(alerts.shown, IsEmpty());
  EXPECT_EQ(app.terminations, 0);
  EXPECT_FALSE(fs::exists(systemApplications));
}

// None of these bundles is created, so the path text alone decides. A component must equal the
// marker in full and in case: MyAppTranslocation and AppTranslocation.d contain it but do not
// count.
TEST_F(RelocateOfferTest, TheMarkerCountsWhereverItStandsAndOnlyExactly) {
  struct Case {
    const char* path;
    bool translocated;
  };
  const Case cases[] = {
      {"/AppTranslocation/8F3A/d/Selenar.app", true},
      {"/private/var/folders/xy/T/AppTranslocation/8F3A/d/Selenar.app", true},
      {"/home/user/AppTranslocation/Selenar.app", true},
      {"/home/user/apptranslocation/x/Selenar.app", false},
      {"/home/user/MyAppTranslocation/x/Selenar.app", false},
      {"/home/user/AppTranslocation.d/Selenar.app", false},
      {"/home/user/Downloads/Selenar.app", false},
  };
  for (const auto& [path, translocated] : cases) {
    SCOPED_TRACE(path);
    alerts.shown.clear();
    // Quit keeps the matching rounds from trying to copy a bundle that was never made. Alerts and
    // answers are reset because the loop shares one fixture.
    alerts.answers = {"Quit"};
    EXPECT_EQ(Translocation::offerToRelocate(environment(path)), translocated);
    EXPECT_THAT(alerts.shown, SizeIs(translocated ? 1 : 0));
  }
}

TEST_F(RelocateOfferTest, QuitCopiesNothingAndTerminates) {
  alerts.answers = {"Quit"};
  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));
  EXPECT_THAT(alerts.shown, ElementsAre(relocateOffer));
  EXPECT_EQ(app.terminations, 1);
  EXPECT_THAT(relaunches, IsEmpty());
  EXPECT_FALSE(fs::exists(systemApplications));
  EXPECT_FALSE(fs::exists(userApplications));
}

TEST_F(RelocateOfferTest, MovesIntoTheFirstFolderAndRelaunchesFromThere) {
  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));
  const auto installed = systemApplications / "Selenar.app";
  EXPECT_THAT(alerts.shown, ElementsAre(relocateOffer));
  EXPECT_EQ(snapshot(installed), snapshot(bundle));  // modes and links as they were
  EXPECT_TRUE(fs::exists(bundle)) << "the running bundle is copied, never moved";
  EXPECT_FALSE(fs::exists(userApplications)) << "the second folder is not touched";
  ASSERT_THAT(relaunches, SizeIs(1));
  EXPECT_EQ(relaunches[0].at, installed);
  // Zero here and one below prove the order: the relaunch is asked for first, and only then does
  // the running copy terminate.
  EXPECT_EQ(relaunches[0].terminationsBefore, 0);
  EXPECT_EQ(app.terminations, 1);
}

TEST_F(RelocateOfferTest, TheCopyIsAlwaysNamedSelenarApp) {
  const auto renamed = bundle.parent_path() / "Selenar (2).app";
  fs::rename(bundle, renamed);
  EXPECT_TRUE(Translocation::offerToRelocate(environment(renamed)));
  EXPECT_EQ(snapshot(systemApplications / "Selenar.app"), snapshot(renamed));
  EXPECT_FALSE(fs::exists(systemApplications / "Selenar (2).app"));
}

TEST_F(RelocateOfferTest, AnOlderCopyAtTheDestinationIsReplaced) {
  const auto installed = systemApplications / "Selenar.app";
  makeSampleBundle(installed, "old");
  // A file the new bundle lacks. Copying over the old tree would leave it behind and make the
  // snapshots differ, so the old copy has to go as a whole.
  testing::writeFile(installed / "Contents" / "obsolete", "gone", static_cast<fs::perms>(0644));
  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));
  EXPECT_EQ(snapshot(installed), snapshot(bundle));
}

TEST_F(RelocateOfferTest, ADestinationThatIsALinkLosesTheLinkNotItsTarget) {
  const auto elsewhere = sandbox / "Elsewhere" / "Selenar.app";
  makeSampleBundle(elsewhere, "elsewhere");
  // Taken before the move, so that a deletion or a copy that followed the link into its target
  // would show up as a difference.
  const auto before = snapshot(elsewhere);
  fs::create_directories(systemApplications);
  fs::create_symlink(elsewhere, systemApplications / "Selenar.app");

  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));

  EXPECT_FALSE(fs::is_symlink(systemApplications / "Selenar.app"));
  EXPECT_EQ(snapshot(systemApplications / "Selenar.app"), snapshot(bundle));
  EXPECT_EQ(snapshot(elsewhere), before);
}

TEST_F(RelocateOfferTest, AnUnusableFirstFolderSendsTheCopyToAHomeFolderItCreates) {
  candidates[0] = unusableFolder("system");
  ASSERT_FALSE(fs::exists(userApplications));
  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));
  const auto installed = userApplications / "Selenar.app";
  EXPECT_EQ(snapshot(installed), snapshot(bundle));
  ASSERT_THAT(relaunches, SizeIs(1));
  EXPECT_EQ(relaunches[0].at, installed);
  EXPECT_THAT(alerts.shown, SizeIs(1));
}

TEST_F(RelocateOfferTest, WhenEveryFolderFailsTheCriticalAlertNamesTheLastFailure) {
  candidates = {unusableFolder("system"), unusableFolder("user")};
  std::string lastFailure;
  // A direct relocate gathers the error text that the alert must quote. Both folders fail the same
  // way each time, so the offer below meets the same error; if nothing were thrown, lastFailure
  // would stay empty and the next assertion would stop the test.
  try {
    Translocation::relocate(environment(bundle));
  } catch (const SystemError& error) {
    lastFailure = error.what();
  }
  ASSERT_THAT(lastFailure, HasSubstr((candidates[1] / "Selenar.app").string()));

  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));

  ASSERT_THAT(alerts.shown, SizeIs(2));
  EXPECT_EQ(alerts.shown[1],
            (Alert{"Could not move Selenar",
                   "Drag Selenar.app into the Applications folder in your file manager, then open it again.\n\n(" +
                       lastFailure + ")",
                   {},
                   AlertStyle::critical}));
  EXPECT_THAT(relaunches, IsEmpty());
  EXPECT_EQ(app.terminations, 1);
}

TEST_F(RelocateOfferTest, ACopyThatFailsMovesOnToTheNextFolder) {
  ASSERT_EQ(::mkfifo((bundle / "Contents" / "pipe").c_str(), 0644), 0);  // cannot be copied
  alerts.answers = {"Move and Relaunch"};
  EXPECT_TRUE(Translocation::offerToRelocate(environment(bundle)));
  ASSERT_THAT(alerts.shown, SizeIs(2));
  EXPECT_EQ(alerts.shown[1].style, AlertStyle::critical);
  EXPECT_THAT(alerts.shown[1].informative, EndsWith((bundle / "Contents" / "pipe").string() + ")"));
  EXPECT_TRUE(fs::is_directory(userApplications)) << "the second folder was tried";
  // The copy breaks off at the pipe, when other files may already have been written, so no half
  // bundle may remain in either folder.
  EXPECT_FALSE(fs::exists(systemApplications / "Selenar.app"));
  EXPECT_FALSE(fs::exists(userApplications / "Selenar.app"));
}

TEST_F(RelocateOfferTest, TheCopyCarriesNoDownloadOrigin) {
  const std::string origin = "https://example.invalid/Selenar.zip";
  if (::setxattr(bundle.c_str(), "user.xdg.origin.url", origin.data(), origin.size(), 0) != 0) {
    GTEST_SKIP() << "no user extended attributes here";
  }
  const auto installed = Translocation::relocate(environment(bundle));
  for (const auto& entry : fs::recursive_directory_iterator(installed)) {
    // Linux allows user attributes on regular files and directories only, so a link has none to
    // check.
    if (entry.is_symlink()) continue;
    EXPECT_LT(::lgetxattr(entry.path().c_str(), "user.xdg.origin.url", nullptr, 0), 0) << entry.path();
  }
  // The iterator does not yield the folder it starts from, and that folder is the one whose source
  // was marked.
  EXPECT_LT(::lgetxattr(installed.c_str(), "user.xdg.origin.url", nullptr, 0), 0);
}

// The whole path with the real relaunch: the copy in a folder whose name the shell would
// misread is the one that starts, and nothing else runs.
TEST_F(RelocateOfferTest, TheRealRelaunchStartsTheCopyInItsNewPlace) {
  // Read unquoted by a shell, this name would lose its quotes, expand $HOME and run two touch
  // commands. Those would leave injected and x in the working directory, which is checked to be
  // empty at the end.
  candidates[0] = sandbox / "Apps \"quoted\" $HOME; touch injected $(touch x)";
  const auto record = sandbox / "started";
  // The program writes its own path to a partial file and then renames it, so the record appears
  // complete or not at all and the wait below cannot lead to reading half a line.
  testing::writeFile(bundle / "Contents" / "Linux" / "Selenar",
                     "#!/bin/sh\nprintf '%s\\n' \"$0\" > '" + record.string() + ".partial'\nmv '" + record.string() +
                         ".partial' '" + record.string() + "'\n",
                     static_cast<fs::perms>(0755));
  fs::create_directory(sandbox / "cwd");
  ASSERT_EQ(::chdir((sandbox / "cwd").c_str()), 0);
  ShellRelauncher shell;
  const auto env = environment(bundle, shell);

  EXPECT_TRUE(Translocation::offerToRelocate(env));

  ASSERT_TRUE(waitUntil([&] { return fs::exists(record); }));
  EXPECT_EQ(readFile(record), (candidates[0] / "Selenar.app" / "Contents" / "Linux" / "Selenar").string() + "\n");
  EXPECT_TRUE(fs::is_empty(sandbox / "cwd"));
}

}  // namespace
}  // namespace selenar
