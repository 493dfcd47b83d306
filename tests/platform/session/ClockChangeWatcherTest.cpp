#include <gtest/gtest.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <QSignalSpy>
#include <QTemporaryDir>

#include <fstream>

#include "platform/ports/SystemError.h"
#include "platform/session/ClockChangeWatcher.h"
#include "tests/support/WaitUntil.h"

// The kernel only reports a set of CLOCK_REALTIME when the machine's clock really is set, which
// a test must not do. So the watcher's handling is driven through a stand-in source whose fd a
// test makes readable, and the real timerfd is checked for how it is armed.

namespace selenar {
namespace {

bool readable(int fd) {
  pollfd entry{fd, POLLIN, 0};
  return ::poll(&entry, 1, 0) == 1;
}

// An eventfd that reads as the reading the test queued.
class ScriptedSource final : public ClockSetSource {
 public:
  explicit ScriptedSource(int* arms) : fd_(::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)), arms_(arms) {}
  ~ScriptedSource() override { ::close(fd_); }
  void happen(Reading reading) {
    next_ = reading;
    const std::uint64_t one = 1;
    ASSERT_EQ(::write(fd_, &one, sizeof one), static_cast<ssize_t>(sizeof one));
  }
  int fd() const override { return fd_; }
  void arm() override { ++*arms_; }
  Reading read() override {
    std::uint64_t value = 0;
    return ::read(fd_, &value, sizeof value) == sizeof value ? next_ : Reading::nothing;
  }

 private:
  int fd_;
  int* arms_;
  Reading next_ = Reading::nothing;
};

class ClockChangeWatcherTest : public ::testing::Test {
 protected:
  int arms = 0;
  ScriptedSource* scripted = new ScriptedSource(&arms);
  ClockChangeWatcher watcher{std::unique_ptr<ClockSetSource>(scripted)};
  QSignalSpy changes{&watcher, &ClockChangeWatcher::clockChanged};
};

TEST_F(ClockChangeWatcherTest, ASetClockIsReportedOnceEachTimeAndTheTimerArmedAgain) {
  scripted->happen(ClockSetSource::Reading::clockWasSet);
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(arms, 1);
  EXPECT_FALSE(readable(scripted->fd()));

  scripted->happen(ClockSetSource::Reading::clockWasSet);
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(arms, 2);
}

TEST_F(ClockChangeWatcherTest, AnExpiredTimerIsArmedAgainWithoutAReport) {
  scripted->happen(ClockSetSource::Reading::timerExpired);
  scripted->happen(ClockSetSource::Reading::clockWasSet);  // both read as one wakeup of the fd
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(arms, 1);
}

TEST(TimerFdClockSetSource, IsArmedFarAheadOnTheWallClockAndQuietUntilTheClockIsSet) {
  TimerFdClockSetSource source;
  itimerspec armed{};
  ASSERT_EQ(::timerfd_gettime(source.fd(), &armed), 0);
  EXPECT_GT(armed.it_value.tv_sec, 99LL * 365 * 24 * 3600);
  EXPECT_EQ(armed.it_interval.tv_sec, 0);
  EXPECT_FALSE(readable(source.fd()));
  EXPECT_EQ(source.read(), ClockSetSource::Reading::nothing);
  source.arm();
  EXPECT_FALSE(readable(source.fd()));
  EXPECT_NO_THROW(ClockChangeWatcher{makeClockSetSource(std::nullopt)});
}

TEST(FifoClockSetSource, EachWriteToThePipeReadsAsASetClock) {
  QTemporaryDir temp;
  const auto fifo = std::filesystem::path(temp.path().toStdString()) / "clock-set";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  ClockChangeWatcher watcher(makeClockSetSource(fifo));
  QSignalSpy changes(&watcher, &ClockChangeWatcher::clockChanged);
  for (int expected = 1; expected <= 2; ++expected) {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "set\n", 4), 4);
    ::close(writer);  // a writer going away must not read as endless input
    ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
    EXPECT_EQ(changes.count(), expected);
  }

  const auto plainFile = std::filesystem::path(temp.path().toStdString()) / "plain";
  std::ofstream(plainFile) << "not a pipe";
  EXPECT_THROW(FifoClockSetSource{plainFile}, SystemError);
  EXPECT_THROW(FifoClockSetSource{fifo.parent_path() / "missing"}, SystemError);
}

}  // namespace
}  // namespace selenar
