// One running copy: a newly started Selenar ends every older one.
#include <signal.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <QDBusConnectionInterface>

#include <sstream>

#include "tests/e2e/desktop/DesktopSession.h"
#include "tests/support/ChildProcess.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;
using selenar::testing::ChildProcess;

// Each test arranges who holds the bus name org.selenar.Selenar.Instance, starts a Selenar from a
// bundle and then checks which processes ended and how. The holder is a real older copy, the
// helper program posing as one, a program that is no Selenar, or nobody any more. Helpers are
// started through holder(), which returns only after the helper has printed a line, so the launch
// under test cannot overtake it. fakeCopy() adds the bundle around the helper, and that bundle's
// identifier is what tells an older copy from a foreign program.
class RunningCopiesE2E : public ::testing::Test {
 protected:
  std::map<std::string, std::string> helperEnvironment() const {
    return {{"DBUS_SESSION_BUS_ADDRESS", desktop.session.busAddress().toStdString()}};
  }
  // A stand-in older copy that holds the name every Selenar of the bundle queues for: the
  // helper program as a bundle's Contents/Linux/Selenar, with the bundle's identifier.
  std::unique_ptr<ChildProcess> fakeCopy(const std::string& onTerm) const {
    const auto bundle = desktop.makeBundle(desktop.home() / "Older");
    // Without overwrite_existing, copy_file throws when the bundle already has an executable at
    // that path.
    fs::copy_file(SELENAR_FAKE_COPY, DesktopSession::executableOf(bundle), fs::copy_options::overwrite_existing);
    return holder(DesktopSession::executableOf(bundle).string(), onTerm);
  }
  std::unique_ptr<ChildProcess> holder(const std::string& program, const std::string& onTerm) const {
    auto copy = std::make_unique<ChildProcess>(
        std::vector<std::string>{program, "claim", "org.selenar.Selenar.Instance", onTerm}, helperEnvironment());
    // Blocks until the helper reports in. A helper that ends without a line throws here, so the
    // caller never goes on with a dead holder.
    if (!copy->readLine()) throw std::runtime_error("the fake copy did not start");
    return copy;
  }

  DesktopSession desktop;
};

TEST_F(RunningCopiesE2E, TheOlderCopyQuitsThroughItsQuitPathAndTheNewOneCarriesOn) {
  const auto bundle = desktop.makeBundle();
  // The older copy has its item on the bus before the newer one starts, so there is a fully
  // started program to end.
  auto [older, olderItem] = desktop.startWithItem(bundle);
  auto newer = desktop.start(bundle);
  ASSERT_TRUE(older.waitForExit(10s));
  // A process killed by an unhandled SIGTERM would be reported as CrashExit.
  EXPECT_EQ(older.process->exitStatus(), QProcess::NormalExit) << "SIGTERM takes the quit path";
  EXPECT_EQ(older.process->exitCode(), 0);
  ASSERT_TRUE(desktop.waitForItemOf(newer));
  EXPECT_TRUE(newer.running());
}

TEST_F(RunningCopiesE2E, AnOlderCopyThatIgnoresTheRequestIsKilledAboutTwoSecondsLater) {
  auto stubborn = fakeCopy("ignore");
  // Taken before the launch, so the measured time is start-up plus the grace period: half a second
  // of start-up and two of waiting give 2.5 s, inside the bounds. A kill straight after that
  // start-up would give 0.5 s and fail the lower one.
  const auto started = std::chrono::steady_clock::now();
  auto selenar = desktop.start(desktop.makeBundle());
  const auto status = stubborn->wait(10s);
  const auto ended = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
  EXPECT_GE(ended, 2s);
  EXPECT_LT(ended, 8s);
  ASSERT_TRUE(desktop.waitForItemOf(selenar)) << "the launch goes on after the forced end";
}

TEST_F(RunningCopiesE2E, AnotherProgramHoldingTheNameIsLeftAloneAndSaidSoOnce) {
  struct Case {
    const char* what;
    std::string identifier;  // of the holder's bundle; empty: no bundle at all
  };
  for (const Case& holderCase :
       {Case{"a program outside a bundle", ""}, Case{"a bundle of another identifier", "org.other.App"}}) {
    SCOPED_TRACE(holderCase.what);
    std::string program = SELENAR_FAKE_COPY;
    if (!holderCase.identifier.empty()) {
      const auto bundle = desktop.makeBundle(desktop.home() / "Other", holderCase.identifier);
      fs::copy_file(SELENAR_FAKE_COPY, DesktopSession::executableOf(bundle), fs::copy_options::overwrite_existing);
      program = DesktopSession::executableOf(bundle).string();
    }
    auto foreign = holder(program, "quit");
    auto selenar = desktop.start(desktop.makeBundle(), {}, QProcess::SeparateChannels);
    ASSERT_TRUE(desktop.waitForItemOf(selenar)) << "the launch goes on";
    EXPECT_TRUE(foreign->running());
    // Ended before its errors are read, so that the count covers the whole run and a second
    // message would show.
    stopChild(*selenar.process);
    const QString errors = QString::fromUtf8(selenar.process->readAllStandardError());
    EXPECT_EQ(errors.count("left alone process " + QString::number(foreign->pid())), 1) << errors.toStdString();
    EXPECT_TRUE(foreign->running());
  }
}

TEST_F(RunningCopiesE2E, AProcessThatOnlySharesTheNameOrARecycledPidIsNeverSignalled) {
  // Same program name, same bundle layout, but not on the bus.
  const auto lookalikeBundle = desktop.home() / "Elsewhere" / "Selenar.app";
  fs::create_directories(lookalikeBundle / "Contents" / "Linux");
  fs::copy_file(SELENAR_FAKE_COPY, DesktopSession::executableOf(lookalikeBundle));
  ChildProcess lookalike({DesktopSession::executableOf(lookalikeBundle).string(), "idle"}, helperEnvironment());
  ASSERT_TRUE(lookalike.readLine());

  // A copy that has ended; its pid then goes to an unrelated process.
  auto ended = fakeCopy("default");
  // Kept now because the number is needed after the process is gone.
  const auto pid = ended->pid();
  ended->closeInput();
  // Reaps the child as well: an unreaped one still occupies its pid, which could then not be given
  // out again.
  ASSERT_TRUE(ended->wait());
  // The bus drops the name only once it notices the closed connection, which can come after the
  // exit.
  ASSERT_TRUE(
      waitUntil([&] { return !desktop.bus.interface()->servicePid("org.selenar.Selenar.Instance").isValid(); }));
  auto recycled = ChildProcess::startWithPid(pid, {SELENAR_FAKE_COPY, "idle"});
  if (!recycled) GTEST_SKIP() << "the kernel would not hand out that pid again (clone3 set_tid needs CAP_SYS_ADMIN)";
  ASSERT_TRUE(recycled->readLine());

  auto selenar = desktop.start(desktop.makeBundle());
  ASSERT_TRUE(desktop.waitForItemOf(selenar));
  EXPECT_TRUE(lookalike.running());
  EXPECT_TRUE(recycled->running());
}

}  // namespace
}  // namespace selenar::e2e
