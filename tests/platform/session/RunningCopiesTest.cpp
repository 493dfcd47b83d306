/*
 * Checks how a starting application ends the older copies of itself, which it finds in the queue
 * of owners of one bus name. The fixture gives each test a private bus and starts fake copies as
 * real processes, placed in a bundle where that matters. Order decides everything: a copy that
 * queued before the claim is older and one that queued after it is newer. The outcome lists the
 * process ids that were asked to quit, forced or left alone, while the fake copies' output and
 * exit status show what really reached them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <QDBusConnectionInterface>
#include <QTemporaryDir>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/session/RunningCopies.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

using testing::ChildProcess;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(InstanceBusName, MakesAValidQueuedNameFromAnyIdentifier) {
  testing::PrivateBus daemon;
  auto bus = QDBusConnection::connectToBus(QString::fromStdString(daemon.address()), "names");
  // A character that a name may not hold becomes an underscore, and a part that begins with a
  // digit gets one in front. Empty parts between dots are dropped. The last identifier ends in a
  // letter of two UTF-8 bytes, which gives two underscores.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"org.selenar.Selenar", "org.selenar.Selenar.Instance"},
      {"com.my-app.9lives", "com.my_app._9lives.Instance"},
      {"Selenar", "Selenar.Instance"},
      {"..org..x+y.", "org.x_y.Instance"},
      {"de.mond.\xC3\xBC", "de.mond.__.Instance"},
  };
  for (const auto& [identifier, expected] : cases) {
    SCOPED_TRACE(identifier);
    const auto name = instanceBusName(identifier);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->toStdString(), expected);
    // The bus itself is the judge of what a valid name is.
    EXPECT_TRUE(RunningCopies(bus, *name, identifier).claim());
  }
  // With no part left there is nothing to build a name from, and the result is empty.
  EXPECT_FALSE(instanceBusName(""));
  EXPECT_FALSE(instanceBusName("..."));
  // 250 letters and ".b" are 252 characters; with ".Instance" they come to 261, over the 255 that
  // D-Bus allows for a name.
  EXPECT_FALSE(instanceBusName(std::string(250, 'a') + ".b"));
  QDBusConnection::disconnectFromBus("names");
}

class RunningCopiesTest : public ::testing::Test {
 protected:
  // The bus is opened from the daemon's address, so the daemon has to be declared, and thus built,
  // before it.
  RunningCopiesTest()
      : bus(QDBusConnection::connectToBus(QString::fromStdString(daemon.address()), connectionName())) {}
  // Qt keeps connections by name for the whole process. Without this the next test would ask for
  // the same name while the old connection, to a daemon that is gone, still held it. The body runs
  // before the members are destroyed, so the daemon is still there.
  ~RunningCopiesTest() override { QDBusConnection::disconnectFromBus(connectionName()); }

  static QString connectionName() { return QStringLiteral("running-copies"); }
  // Child processes find the private bus through this variable instead of the bus of the real
  // session.
  std::map<std::string, std::string> environment() const { return {{"DBUS_SESSION_BUS_ADDRESS", daemon.address()}}; }

  // The fake copy laid out as a bundle's program: Selenar.app/Contents/Linux/<program> with an
  // Info.plist that has `bundleIdentifier`. Made once for each place.
  std::string bundledFakeCopy(const std::string& bundleIdentifier = identifier,
                              const std::string& program = "Selenar") {
    // Identifier and program both go into the folder's name, as in "org.other.App-Selenar", so the
    // variants of the bundle do not share an Info.plist.
    const auto bundle = std::filesystem::path(folder.path().toStdString()) / (bundleIdentifier + "-" + program) /
                        "Selenar.app";
    const auto executable = bundle / "Contents" / "Linux" / program;
    // Copying onto an existing file would throw, so later calls reuse the first one.
    if (std::filesystem::exists(executable)) return executable.string();
    std::filesystem::create_directories(executable.parent_path());
    // clang-format off
    std::ofstream(bundle / "Contents" / "Info.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "  <key>CFBundleIdentifier</key><string>" << bundleIdentifier << "</string>\n"
           "  <key>CFBundleExecutable</key><string>" << program << "</string>\n"
           "</dict>\n</plist>\n";
    // clang-format on
    std::filesystem::copy_file(SELENAR_FAKE_COPY, executable);
    return executable.string();
  }

  struct Copy {
    std::unique_ptr<ChildProcess> process;
    pid_t pid = 0;
    std::string uniqueName;
  };
  // Starts a fake copy that has queued for the name before this returns.
  Copy startCopy(const std::string& onTerm) { return startProgram(bundledFakeCopy(), onTerm); }
  // The last argument sets what the copy does on SIGTERM: "quit" prints "quitting" and exits with
  // 0, "default" lets the signal end it, and "ignore" stays until it is killed.
  Copy startProgram(const std::string& program, const std::string& onTerm) {
    Copy copy;
    copy.process = std::make_unique<ChildProcess>(
        std::vector<std::string>{program, "claim", name.toStdString(), onTerm}, environment());
    // The line is printed once the copy has its place in the queue, so copies started one after
    // another are queued in that order.
    const auto ready = copy.process->readLine();
    EXPECT_TRUE(ready) << "fake copy did not start";
    // A function that returns a value cannot use ASSERT, so a missing line is read as empty text
    // and leaves the pid at 0.
    std::istringstream words(ready.value_or(""));
    std::string word;
    // The first word is read just to step over it; the pid and the copy's own connection name
    // follow.
    words >> word >> copy.pid >> copy.uniqueName;
    return copy;
  }
  // Takes the part of the newest copy from within the test process: it queues for the name first,
  // so that all copies already there count as older, and then ends them.
  EndCopiesOutcome launchHere(const EndCopiesOptions& options = {}) {
    RunningCopies copies(bus, name, identifier);
    EXPECT_TRUE(copies.claim());
    return copies.endOlderCopies(options);
  }

  // Static because bundledFakeCopy uses it as a default argument, which a non-static member cannot
  // be. It must stay in step with the name below, its form with ".Instance" added.
  static constexpr const char* identifier = "org.selenar.Test";
  QTemporaryDir folder;
  testing::PrivateBus daemon;
  QDBusConnection bus;
  const QString name = QStringLiteral("org.selenar.Test.Instance");
};

// Holders of the name that are not this application: whatever they are, none is signalled,
// each is reported, and the copies that are ours still end.
TEST_F(RunningCopiesTest, AProgramThatIsNotACopyOfThisBundleIsLeftAlone) {
  struct Holder {
    const char* what;
    std::string program;
  };
  // Each holder fails one test: the first lies in no bundle, the second has the wrong identifier,
  // the third the wrong program name.
  const std::vector<Holder> holders = {
      {"a program outside any bundle", SELENAR_FAKE_COPY},
      {"a bundle with another identifier", bundledFakeCopy("org.other.App")},
      {"a bundle's program of another name", bundledFakeCopy(identifier, "Helper")},
  };
  std::vector<Copy> foreign;
  // All of them queue before this process does, so being older is not what spares them.
  for (const auto& holder : holders) foreign.push_back(startProgram(holder.program, "quit"));
  auto ours = startCopy("quit");

  const auto outcome = launchHere();
  EXPECT_THAT(outcome.askedToQuit, ElementsAre(ours.pid));
  EXPECT_EQ(ours.process->readLine(), "quitting");
  ASSERT_EQ(outcome.leftAlone.size(), holders.size());
  // The pids are expected in the order of the queue, which is the order in which the holders were
  // started.
  for (std::size_t i = 0; i < holders.size(); ++i) {
    SCOPED_TRACE(holders[i].what);
    EXPECT_EQ(outcome.leftAlone[i], foreign[i].pid);
    EXPECT_TRUE(foreign[i].process->running());
  }
}

TEST_F(RunningCopiesTest, WithNoOtherCopyNothingIsSentAndNothingAwaited) {
  const auto outcome = launchHere();
  EXPECT_FALSE(outcome.skipped);
  EXPECT_THAT(outcome.askedToQuit, IsEmpty());
  EXPECT_THAT(outcome.forced, IsEmpty());
  // Zero slices means that no wait was begun at all.
  EXPECT_EQ(outcome.waitSlices, 0);
}

TEST_F(RunningCopiesTest, AnOlderCopyIsAskedToQuitAndTheWaitEndsWhenItHas) {
  auto older = startCopy("quit");
  const auto outcome = launchHere();
  EXPECT_THAT(outcome.askedToQuit, ElementsAre(older.pid));
  EXPECT_THAT(outcome.forced, IsEmpty());
  EXPECT_EQ(older.process->readLine(), "quitting");
  const auto status = older.process->wait();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  // Woken by the exit itself, not by running out the two seconds.
  EXPECT_LT(outcome.waitSlices, 20);
}

TEST_F(RunningCopiesTest, AnOlderCopyThatIgnoresTheRequestIsKilledAfterTheGracePeriod) {
  auto polite = startCopy("default");
  auto stubborn = startCopy("ignore");
  // The clock starts after both copies are up, so their start does not count towards the grace
  // period.
  const auto started = std::chrono::steady_clock::now();
  const auto outcome = launchHere();
  const auto waited = std::chrono::steady_clock::now() - started;
  EXPECT_THAT(outcome.askedToQuit, ElementsAre(polite.pid, stubborn.pid));
  // The polite copy was asked as well but ended by itself, so it must not appear among the forced.
  EXPECT_THAT(outcome.forced, ElementsAre(stubborn.pid));
  // The polite copy's early end must not cut the wait short for the stubborn one, which has the
  // full two seconds.
  EXPECT_GE(waited, std::chrono::milliseconds(2000));
  EXPECT_GE(outcome.waitSlices, 2);

  const auto politeStatus = polite.process->wait();
  ASSERT_TRUE(politeStatus);
  EXPECT_TRUE(WIFSIGNALED(*politeStatus) && WTERMSIG(*politeStatus) == SIGTERM);
  const auto stubbornStatus = stubborn.process->wait();
  ASSERT_TRUE(stubbornStatus);
  EXPECT_TRUE(WIFSIGNALED(*stubbornStatus) && WTERMSIG(*stubbornStatus) == SIGKILL);
}

TEST_F(RunningCopiesTest, OnlyOlderCopiesOfOtherProcessesAreEverSignalled) {
  // Another connection of this very process, queued first: it shares our pid.
  auto sibling = QDBusConnection::connectToBus(QString::fromStdString(daemon.address()), "sibling");
  // It is ahead of this copy in the queue, so nothing but the shared pid keeps the test process
  // from signalling itself.
  ASSERT_TRUE(RunningCopies(sibling, name, identifier).claim());
  // A process with the same program name but no place in the queue.
  ChildProcess sameName({SELENAR_FAKE_COPY, "idle"}, environment());
  ASSERT_TRUE(sameName.readLine());
  // A copy of another name.
  ChildProcess otherApp({SELENAR_FAKE_COPY, "claim", "org.other.App.Instance", "default"}, environment());
  ASSERT_TRUE(otherApp.readLine());

  // Claiming and ending are separate calls here, unlike in launchHere, so that another copy can
  // queue between them.
  RunningCopies self(bus, name, identifier);
  ASSERT_TRUE(self.claim());
  // A newer copy, queued after this one, is the one that will end us, not the other way round.
  auto newer = startCopy("default");

  const auto outcome = self.endOlderCopies();
  EXPECT_THAT(outcome.askedToQuit, IsEmpty());
  EXPECT_EQ(outcome.waitSlices, 0);
  EXPECT_TRUE(sameName.running());
  EXPECT_TRUE(otherApp.running());
  EXPECT_TRUE(newer.process->running());
  QDBusConnection::disconnectFromBus("sibling");
}

TEST_F(RunningCopiesTest, AProcessIdReusedAfterTheBusAnsweredIsNeverSignalled) {
  auto older = startCopy("default");
  std::unique_ptr<ChildProcess> newcomer;
  EndCopiesOptions options;
  // The hook runs between the bus's answer and the opening of the process handle. That is the gap
  // in which a pid can pass to another process.
  options.beforeOpeningPidfd = [&](pid_t pid) {
    ASSERT_EQ(pid, older.pid);
    // The copy ends and the bus notices; then an unrelated process gets its pid.
    older.process->closeInput();
    // Until the ended process has been waited for, the kernel keeps its pid taken and could not
    // give it out again.
    ASSERT_TRUE(older.process->wait());
    // The bus must have dropped the old connection as well; that it is gone is what can show the
    // pid to be stale.
    ASSERT_TRUE(testing::waitUntil(
        [&] { return !bus.interface()->isServiceRegistered(QString::fromStdString(older.uniqueName)).value(); }));
    if (auto started = ChildProcess::startWithPid(pid, {SELENAR_FAKE_COPY, "idle"}))
      newcomer = std::make_unique<ChildProcess>(std::move(*started));
  };
  const auto outcome = launchHere(options);
  // This can be known only after the launch, because the newcomer is started from inside the hook.
  if (!newcomer) GTEST_SKIP() << "the kernel would not hand out that pid again (clone3 set_tid needs CAP_SYS_ADMIN)";
  ASSERT_EQ(newcomer->pid(), older.pid);
  ASSERT_TRUE(newcomer->readLine());
  EXPECT_THAT(outcome.askedToQuit, IsEmpty());
  EXPECT_THAT(outcome.forced, IsEmpty());
  EXPECT_TRUE(newcomer->running());
}

// The launch step as the application runs it, on the session bus of its environment.
TEST_F(RunningCopiesTest, TheLaunchStepReplacesTheRunningCopy) {
  ChildProcess first({bundledFakeCopy("org.selenar.Selenar"), "launch", "org.selenar.Selenar"}, environment());
  // The first copy finds nobody, reports so and keeps running, ready to be replaced.
  EXPECT_EQ(first.readLine(), "skipped=0 asked=0 forced=0 slices=0");
  ChildProcess second({bundledFakeCopy("org.selenar.Selenar"), "launch", "org.selenar.Selenar"}, environment());
  const auto report = second.readLine();
  ASSERT_TRUE(report);
  // How many slices the wait takes depends on timing, so the report is compared up to that number.
  EXPECT_THAT(*report, ::testing::StartsWith("skipped=0 asked=1 forced=0 slices="));
  EXPECT_EQ(first.readLine(), "quitting");
  const auto status = first.wait();
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
}

TEST_F(RunningCopiesTest, TheLaunchStepIsSkippedWithoutAnIdentifierOrABus) {
  auto older = startCopy("default");
  ChildProcess noIdentifier({SELENAR_FAKE_COPY, "launch"}, environment());
  EXPECT_EQ(noIdentifier.readLine(), "skipped=1 asked=0 forced=0 slices=0");
  // The identifier is that of the older copy and the address leads to no socket, so the missing
  // bus alone is the reason for skipping.
  ChildProcess noBus({SELENAR_FAKE_COPY, "launch", "org.selenar.Test"},
                     {{"DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/selenar-test-bus"}});
  EXPECT_EQ(noBus.readLine(), "skipped=1 asked=0 forced=0 slices=0");
  EXPECT_TRUE(older.process->running());
}

}  // namespace
}  // namespace selenar
