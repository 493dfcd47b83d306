/*
 * Exercises the offer to move a downloaded copy into an Applications folder, from the question
 * through to the relaunch. Translocation::offerUserInstall passes over copies that are already in
 * place, translocated, package owned or refused before; otherwise it asks, copies, trashes the
 * original, relaunches and terminates. True means the new copy takes over, false that this one
 * runs on, even after a failed move. A refusal lives in the settings file, which is how one launch
 * affects the next.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ports/SystemError.h"
#include "tests/install/TranslocationFixture.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Optional;
using ::testing::SizeIs;

namespace selenar {
namespace {

using testing::makeSampleBundle;
using testing::readFile;
using testing::snapshot;
using testing::TranslocationTest;

// The expected question, compared as a whole. The location is given as the alert shows it:
// ~/Downloads for the downloaded copy, the full path for one in the system folder.
Alert installOffer(const std::string& location) {
  return Alert{"Move Selenar to your Applications folder?",
               "Selenar is running from " + location +
                   ". It will move itself to your Applications folder and reopen. That needs no administrator "
                   "password, and the copy you downloaded goes to the Trash.",
               {"Move and Reopen", "Not Now"},
               AlertStyle::informational};
}

constexpr const char* skipKey = "skipUserApplicationsInstall";

class UserInstallOfferTest : public TranslocationTest {
 protected:
  UserInstallOfferTest() : downloaded(home / "Downloads" / "Selenar.app") {
    makeSampleBundle(downloaded, "downloaded");
  }
  fs::path downloaded;
};

TEST_F(UserInstallOfferTest, ABundleInEitherApplicationsFolderIsLeftAloneWhateverTheSetting) {
  // Two folders times three states make six runs. Each has its own settings file, so a value set
  // in one cannot leak into the next.
  int run = 0;
  for (const auto& folder : {systemApplications, userApplications}) {
    for (const std::optional<bool> skip :
         {std::optional<bool>{}, std::optional<bool>{false}, std::optional<bool>{true}}) {
      SCOPED_TRACE(folder.string() + (skip ? (*skip ? " skip=true" : " skip=false") : " skip absent"));
      IniSettings own(sandbox / ("settings-" + std::to_string(run++) + ".conf"));
      // A missing key and a stored false are different states, so absent is left unwritten. The
      // last check of the round proves that the offer kept the state as it was.
      if (skip) own.setBool(skipKey, *skip);
      const auto bundle = folder / "Selenar.app";
      if (!fs::exists(bundle)) makeSampleBundle(bundle);
      EXPECT_FALSE(Translocation::offerUserInstall(environment(bundle, own)));
      EXPECT_THAT(alerts.shown, IsEmpty());
      EXPECT_EQ(own.boolValue(skipKey), skip);
    }
  }
}

// Only a bundle directly inside an Applications folder counts as installed; Utilities is one level
// too deep.
TEST_F(UserInstallOfferTest, AFolderBelowAnApplicationsFolderIsOfferedTheMove) {
  const auto utilities = systemApplications / "Utilities" / "Selenar.app";
  makeSampleBundle(utilities);
  alerts.answers = {"Not Now"};
  EXPECT_FALSE(Translocation::offerUserInstall(environment(utilities)));
  EXPECT_THAT(alerts.shown, ElementsAre(installOffer(utilities.parent_path().string())));
}

TEST_F(UserInstallOfferTest, ATranslocatedCopyIsLeftToTheOtherOffer) {
  EXPECT_FALSE(Translocation::offerUserInstall(environment(sandbox / "AppTranslocation" / "1" / "Selenar.app")));
  EXPECT_THAT(alerts.shown, IsEmpty());
}

// The package manager owns that copy and its place.
TEST_F(UserInstallOfferTest, APackageOwnedCopyIsNeverOffered) {
  // The same bundle is offered the move in other tests, so the flag alone accounts for the
  // silence.
  auto env = environment(downloaded);
  env.packageOwned = true;
  EXPECT_FALSE(Translocation::offerUserInstall(env));
  EXPECT_THAT(alerts.shown, IsEmpty());
  EXPECT_THAT(relaunches, IsEmpty());
}

TEST_F(UserInstallOfferTest, NotNowIsRememberedAndLaterLaunchesStaySilent) {
  alerts.answers = {"Not Now"};
  EXPECT_FALSE(Translocation::offerUserInstall(environment(downloaded)));
  EXPECT_THAT(alerts.shown, ElementsAre(installOffer("~/Downloads")));
  EXPECT_THAT(settings.boolValue(skipKey), Optional(true));
  EXPECT_THAT(readFile(settings.file()), HasSubstr("skipUserApplicationsInstall=true"));

  // A later launch, with settings read afresh from the file.
  IniSettings later(settings.file());
  EXPECT_FALSE(Translocation::offerUserInstall(environment(downloaded, later)));
  EXPECT_THAT(alerts.shown, SizeIs(1));
  EXPECT_FALSE(fs::exists(systemApplications));
  EXPECT_EQ(app.terminations, 0);
}

TEST_F(UserInstallOfferTest, AFailedMoveWarnsAndAsksAgainNextTime) {
  candidates = {unusableFolder("system"), unusableFolder("user")};
  const auto before = snapshot(downloaded);
  EXPECT_FALSE(Translocation::offerUserInstall(environment(downloaded)));

  ASSERT_THAT(alerts.shown, SizeIs(2));
  const auto& failure = alerts.shown[1];
  EXPECT_EQ(failure.message, "Could not move Selenar");
  EXPECT_EQ(failure.style, AlertStyle::warning);
  EXPECT_THAT(failure.buttons, IsEmpty());
  // The folder's parent is a regular file, so creating it fails with the system's "Not a
  // directory". The path named is that of the second candidate, the last one tried.
  EXPECT_EQ(
      failure.informative,
      "Drag Selenar.app into your Applications folder in your file manager, then open it again.\n\n(Not a directory: " +
          (candidates[1] / "Selenar.app").string() + ")");
  // A failure is not stored as a refusal, which is why the next launch asks again: two alerts so
  // far and one more make three.
  EXPECT_EQ(settings.boolValue(skipKey), std::nullopt);
  EXPECT_EQ(snapshot(downloaded), before);
  EXPECT_FALSE(fs::exists(trashFiles()));
  EXPECT_THAT(relaunches, IsEmpty());
  EXPECT_EQ(app.terminations, 0);

  alerts.answers = {"Not Now"};
  Translocation::offerUserInstall(environment(downloaded));
  EXPECT_THAT(alerts.shown, SizeIs(3)) << "offered again";
}

TEST_F(UserInstallOfferTest, AMoveTrashesTheDownloadedCopyBeforeTheRelaunch) {
  // Taken first, because a successful move leaves nothing at this path to compare with.
  const auto before = snapshot(downloaded);
  EXPECT_TRUE(Translocation::offerUserInstall(environment(downloaded)));

  const auto installed = systemApplications / "Selenar.app";
  EXPECT_THAT(alerts.shown, ElementsAre(installOffer("~/Downloads")));
  EXPECT_EQ(snapshot(installed), before);
  EXPECT_FALSE(fs::exists(userApplications));
  ASSERT_THAT(relaunches, SizeIs(1));
  EXPECT_EQ(relaunches[0].at, installed);
  // The record was made when the relaunch was asked for, so these three lines fix the order: copy,
  // trash, relaunch, terminate. Trashing later would let the new copy start while the old one is
  // still there.
  EXPECT_FALSE(relaunches[0].downloadedCopyStillThere);
  EXPECT_TRUE(relaunches[0].downloadedCopyInTrash);
  EXPECT_EQ(relaunches[0].terminationsBefore, 0);
  EXPECT_EQ(app.terminations, 1);

  EXPECT_EQ(snapshot(trashFiles() / "Selenar.app"), before);
  const auto info = readFile(trashInfo() / "Selenar.app.trashinfo");
  EXPECT_THAT(info, HasSubstr("Path=" + downloaded.string()));
  EXPECT_EQ(settings.boolValue(skipKey), std::nullopt);
}

TEST_F(UserInstallOfferTest, AnUnusableFirstFolderSendsTheCopyToTheHomeApplicationsFolder) {
  candidates[0] = unusableFolder("system");
  EXPECT_TRUE(Translocation::offerUserInstall(environment(downloaded)));
  ASSERT_THAT(relaunches, SizeIs(1));
  EXPECT_EQ(relaunches[0].at, userApplications / "Selenar.app");
  EXPECT_TRUE(fs::is_directory(userApplications / "Selenar.app" / "Contents"));
}

// The copy is already in place when trashing fails, so the leftover download must not hold up the
// relaunch.
TEST_F(UserInstallOfferTest, ATrashThatFailsStillRelaunches) {
  // A Trash folder that cannot be made: its place is taken by a regular file.
  testing::writeFile(home / ".local" / "share" / "Trash", "", static_cast<fs::perms>(0644));
  EXPECT_TRUE(Translocation::offerUserInstall(environment(downloaded)));
  ASSERT_THAT(relaunches, SizeIs(1));
  EXPECT_TRUE(relaunches[0].downloadedCopyStillThere);
  EXPECT_EQ(app.terminations, 1);
}

TEST_F(UserInstallOfferTest, ALinkToTheRunningBundleAtTheDestinationIsReplacedByARealCopy) {
  const auto before = snapshot(downloaded);
  fs::create_directories(systemApplications);
  // The link resolves to the running bundle, so a check that follows it would take the copy for
  // installed. The link itself has to be replaced, while its target stays whole to be copied and
  // then trashed.
  fs::create_symlink(downloaded, systemApplications / "Selenar.app");
  EXPECT_TRUE(Translocation::offerUserInstall(environment(downloaded)));
  EXPECT_FALSE(fs::is_symlink(systemApplications / "Selenar.app"));
  EXPECT_EQ(snapshot(systemApplications / "Selenar.app"), before);
  EXPECT_EQ(snapshot(trashFiles() / "Selenar.app"), before);
}

// A home folder reached through a link (a linked /home) names the same Applications folder
// by another path: the bundle there must not be offered a move onto itself.
TEST_F(UserInstallOfferTest, TheHomeApplicationsFolderThroughALinkCountsAsItself) {
  const auto installed = userApplications / "Selenar.app";
  makeSampleBundle(installed, "installed");
  const auto before = snapshot(installed);
  fs::create_directory_symlink(home.parent_path(), sandbox / "linked-home");
  const auto sameBundle = sandbox / "linked-home" / home.filename() / "Applications" / "Selenar.app";
  // Leaves the home folder as the only usable destination, so relocate arrives at the running
  // bundle itself. It has to throw there, because clearing the destination would delete the very
  // source of the copy.
  candidates[0] = unusableFolder("system");

  EXPECT_FALSE(Translocation::offerUserInstall(environment(sameBundle)));
  EXPECT_THAT(alerts.shown, IsEmpty());
  EXPECT_THROW(Translocation::relocate(environment(sameBundle)), SystemError);
  EXPECT_EQ(snapshot(installed), before) << "the running copy must never be removed";
}

}  // namespace
}  // namespace selenar
