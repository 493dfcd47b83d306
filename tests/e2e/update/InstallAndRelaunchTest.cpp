// The user's path: "Check for Updates…", "Install and Relaunch", and version 1.1 running from
// where 1.0 ran.
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "tests/e2e/update/AdoptedProcesses.h"
#include "tests/e2e/update/UpdateSession.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;

// The version macro has to be a string literal, as it is joined to its neighbours at compile time:
// "1.1" gives Selenar-1.1.zip.
const std::string release = "Selenar-" SELENAR_UPDATE_VERSION ".zip";

TEST(UpdateEndToEnd, InstallAndRelaunchReplacesTheRunningCopy) {
  // Comes before the session is set up, so a machine without private mounts skips the test with
  // nothing started.
  SKIP_WITHOUT_PRIVATE_MOUNTS();
  ScenarioLine line("interactive check, Install and Relaunch");
  UpdateSession s;
  s.publish(release);
  // Read before the update, which puts another version in the same place; the offer's text and the
  // outcome line still need the old one.
  const std::string versionA = s.installedVersion();

  auto a = s.start();
  const auto itemA = s.waitForItemOf(a.pid());
  ASSERT_TRUE(itemA) << "version A did not register its status item";
  ASSERT_TRUE(UpdateSession::choose(*itemA, checkForUpdates));

  // Alerts are numbered over the whole session, not per process: A's offer is 0 and B's notice
  // further down is 1.
  const auto offer = s.alerts.waitForAlert(0, 30s);
  ASSERT_TRUE(offer) << "no offer";
  EXPECT_EQ(offer->message, "Selenar " SELENAR_UPDATE_VERSION " is available");
  EXPECT_EQ(offer->informative, QString::fromStdString("You have " + versionA + ".\n\n" SELENAR_UPDATE_NOTES));
  EXPECT_EQ(offer->buttons, (QStringList{"Install and Relaunch", "Later"}));

  // A quits the normal way, and B starts from the same path.
  const auto exitA = a.waitForExit(60s);
  ASSERT_TRUE(exitA) << "version A did not quit; alerts: " << ::testing::PrintToString(s.alerts.alerts());
  EXPECT_EQ(*exitA, 0);
  // B is started by the update and not by this test, so it is found through its status item, with
  // A's id ruled out.
  const auto pidB = s.waitForOtherCopy(a.pid(), 30s);
  ASSERT_TRUE(pidB) << "version B did not start and register its status item";
  // The link in /proc names the file really being executed, so a right version number in the
  // bundle alone would not pass.
  EXPECT_EQ(programOf(static_cast<pid_t>(*pidB)), s.installedProgram());

  EXPECT_EQ(s.installedVersion(), SELENAR_UPDATE_VERSION);
  EXPECT_EQ(listTree(s.installedBundle()),
            listTree(archivesFolder() / ("Selenar-" SELENAR_UPDATE_VERSION) / "Selenar.app"))
      << "the installed bundle is not the release";
  EXPECT_FALSE(fs::exists(s.downloadedArchive())) << "the archive stays in memory once installed";
  // The working folder is found by A's process id, which is still needed here after A has exited.
  const fs::path old = s.workingFolderOf(a.pid()) / "Selenar-old.app";
  ASSERT_TRUE(fs::is_directory(old)) << "the private temporary folder holds: "
                                     << ::testing::PrintToString(namesIn(s.session.runtimeDir().toStdString()));
  EXPECT_EQ(listTree(old), s.installedListing) << "the old bundle was not kept whole";
  // Compared as a whole list, so a leftover of whatever name fails the test.
  EXPECT_EQ(namesIn(s.applications()), std::vector<std::string>{"Selenar.app"})
      << "something was left beside the installed bundle";

  // B asks the same server and knows itself as the latest version.
  const auto itemB = s.waitForItemOf(*pidB);
  ASSERT_TRUE(itemB);
  ASSERT_TRUE(UpdateSession::choose(*itemB, checkForUpdates));
  const auto upToDate = s.alerts.waitForAlert(1, 30s);
  ASSERT_TRUE(upToDate);
  EXPECT_EQ(upToDate->message, "Selenar is up to date");
  EXPECT_EQ(upToDate->informative, "Version " SELENAR_UPDATE_VERSION " is the latest.");
  EXPECT_EQ(s.alerts.alerts().size(), 2u);

  // The result is optional: a process that had to be killed or died of the signal gives none,
  // which does not equal 0 either.
  EXPECT_EQ(endAdopted(static_cast<pid_t>(*pidB), 10s), 0) << "version B did not quit cleanly on SIGTERM";
  line.outcome("A " + versionA +
               " offered " SELENAR_UPDATE_VERSION ", quit, B " SELENAR_UPDATE_VERSION
               " runs from ~/Applications/Selenar.app and says it is up to date; Selenar-old.app kept");
}

// One update at a time. The archive trickles in for about 40 seconds; meanwhile Check for
// Updates… says an update is already being installed, and the scheduled check 30 seconds after
// launch asks nothing. One download only, and the version it replaced is kept.
TEST(UpdateEndToEnd, ChecksDuringASlowDownloadStartNoSecondUpdate) {
  SKIP_WITHOUT_PRIVATE_MOUNTS();
  ScenarioLine line("Check for Updates… and the scheduled check while the archive trickles in");
  UpdateSession s;
  // Only the archive goes through the slow path. The manifest is still fetched from /selenar/, as
  // the list of requests below shows.
  s.publish(release, "/trickle/selenar/");
  const qint64 archiveSize = static_cast<qint64>(fs::file_size(archivesFolder() / release));
  // Whole seconds at 20480 bytes per second: an archive of 819200 bytes gives 40 and passes. The
  // division rounds down, so at least 36 × 20480 = 737280 bytes are needed.
  ASSERT_GT(archiveSize / NginxServer::trickleBytesPerSecond, 35)
      << "the download would end before the scheduled check";

  // Started before the program, so it reads slightly more than the program's own age. Waiting for
  // 33 s instead of 30 leaves room for that difference.
  QElapsedTimer sinceLaunch;
  sinceLaunch.start();
  auto a = s.start();
  const auto item = s.waitForItemOf(a.pid());
  ASSERT_TRUE(item);
  ASSERT_TRUE(UpdateSession::choose(*item, checkForUpdates));
  const auto offer = s.alerts.waitForAlert(0, 30s);
  ASSERT_TRUE(offer);
  ASSERT_EQ(offer->message, "Selenar " SELENAR_UPDATE_VERSION " is available");
  const fs::path runtime = s.session.runtimeDir().toStdString();
  // The second check must fall inside the download, so the test waits for the first bytes before
  // it asks again.
  ASSERT_TRUE(waitUntil([&] { return bytesBeingWritten(a.pid(), runtime) > 0; }, 30s))
      << "the download did not get going";

  ASSERT_TRUE(UpdateSession::choose(*item, checkForUpdates));
  const auto busy = s.alerts.waitForAlert(1, 30s);
  ASSERT_TRUE(busy);
  EXPECT_EQ(busy->message, "An update is already being installed");
  EXPECT_EQ(busy->informative, "Selenar relaunches as the new version once it is done.");

  // The scheduled check is due 30 s after launch; by 33 s it has come and gone while the
  // download still runs.
  waitUntil([&] { return sinceLaunch.elapsed() >= 33'000; }, 60s);
  // Shows that the quiet spell really overlapped the download. Had it ended early, a silent
  // scheduled check would prove nothing.
  ASSERT_GT(bytesBeingWritten(a.pid(), runtime), 0) << "the download ended before the scheduled check";
  ASSERT_TRUE(a.running());

  // A longer limit than in the other tests, because the rest of the archive still has to trickle
  // in before A can install it and quit.
  const auto exitA = a.waitForExit(120s);
  ASSERT_TRUE(exitA) << "version A did not quit; alerts: " << ::testing::PrintToString(s.alerts.alerts());
  EXPECT_EQ(*exitA, 0);
  const auto pidB = s.waitForOtherCopy(a.pid(), 30s);
  ASSERT_TRUE(pidB) << "version B did not start and register its status item";
  EXPECT_EQ(s.installedVersion(), SELENAR_UPDATE_VERSION);
  // The exact list matters: a scheduled check that went ahead would show up as a second request
  // for appcast.json.
  EXPECT_EQ(s.server->requestedPaths(),
            (QStringList{"/selenar/appcast.json", QString::fromStdString("/trickle/selenar/" + release)}))
      << "one manifest request and one download";
  // The offer and the busy notice; an alert from the scheduled check would be the third.
  EXPECT_EQ(s.alerts.alerts().size(), 2u) << ::testing::PrintToString(s.alerts.alerts());
  const fs::path old = s.workingFolderOf(a.pid()) / "Selenar-old.app";
  ASSERT_TRUE(fs::is_directory(old)) << "the private temporary folder holds: "
                                     << ::testing::PrintToString(namesIn(runtime));
  EXPECT_EQ(listTree(old), s.installedListing) << "the old bundle was not kept whole";
  EXPECT_EQ(namesIn(s.applications()), std::vector<std::string>{"Selenar.app"});
  EXPECT_EQ(endAdopted(static_cast<pid_t>(*pidB), 10s), 0);
  line.outcome(
      "one download in " + QString::number(sinceLaunch.elapsed() / 1000.0, 'f', 1).toStdString() +
      " s; the second check said an update is under way, the scheduled one asked nothing; Selenar-old.app kept");
}

// A refused update leaves nothing in the way of the next one: the same process empties its
// working folder and the download's place and installs the good archive.
TEST(UpdateEndToEnd, AGoodUpdateInstallsAfterARefusedOne) {
  SKIP_WITHOUT_PRIVATE_MOUNTS();
  ScenarioLine line("refused update, then the good one in the same process");
  UpdateSession s;
  // Answers go by the number of the alert within a process. A shows all three: the offer is 0, the
  // refusal notice 1 and the second offer 2, so the middle entry keeps the last one in its place.
  s.alerts.answer({"Install and Relaunch", "", "Install and Relaunch"});
  s.publish("Selenar-tampered.zip");
  auto a = s.start();
  const auto item = s.waitForItemOf(a.pid());
  ASSERT_TRUE(item);
  ASSERT_TRUE(UpdateSession::choose(*item, checkForUpdates));
  // Alert 0 is the offer of the tampered archive, already accepted by the script; the refusal
  // follows as alert 1.
  const auto refused = s.alerts.waitForAlert(1, 30s);
  ASSERT_TRUE(refused);
  ASSERT_EQ(refused->informative, "The update's code signature is invalid.");
  // Checked before the good archive is published, while the installed bundle can only show what
  // the refused update did to it.
  EXPECT_EQ(listTree(s.installedBundle()), s.installedListing);

  // Published while A keeps running, so the same process has to fetch the manifest again to find
  // the good archive.
  s.publish(release);
  ASSERT_TRUE(UpdateSession::choose(*item, checkForUpdates));
  const auto offer = s.alerts.waitForAlert(2, 30s);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->message, "Selenar " SELENAR_UPDATE_VERSION " is available");
  const auto exitA = a.waitForExit(60s);
  ASSERT_TRUE(exitA) << "version A did not quit; alerts: " << ::testing::PrintToString(s.alerts.alerts());
  EXPECT_EQ(*exitA, 0);
  const auto pidB = s.waitForOtherCopy(a.pid(), 30s);
  ASSERT_TRUE(pidB) << "version B did not start and register its status item";
  EXPECT_EQ(s.installedVersion(), SELENAR_UPDATE_VERSION);
  // Same process, same working folder: what the refused attempt put there must not be mixed into
  // the old bundle that is kept.
  EXPECT_EQ(listTree(s.workingFolderOf(a.pid()) / "Selenar-old.app"), s.installedListing);
  EXPECT_EQ(s.alerts.alerts().size(), 3u) << ::testing::PrintToString(s.alerts.alerts());
  EXPECT_EQ(endAdopted(static_cast<pid_t>(*pidB), 10s), 0);
  line.outcome("tampered archive refused, then " SELENAR_UPDATE_VERSION " installed and relaunched");
}

}  // namespace
}  // namespace selenar::e2e
