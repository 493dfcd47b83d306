#include "platform/session/ClockChangeWatcher.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

[[noreturn]] void throwErrno(const char* what) {
  const std::error_code error = lastSystemError();
  throw SystemError(std::string(what) + ": " + error.message(), error);
}

// About a century ahead: far enough never to expire, near enough for every time_t.
constexpr std::time_t armAhead = 100LL * 365 * 24 * 3600;

}  // namespace

TimerFdClockSetSource::TimerFdClockSetSource() : fd_(::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC)) {
  if (fd_ < 0) throwErrno("Could not create a clock timer");
  try {
    arm();
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

TimerFdClockSetSource::~TimerFdClockSetSource() { ::close(fd_); }

void TimerFdClockSetSource::arm() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  itimerspec spec{};
  spec.it_value.tv_sec = now.tv_sec + armAhead;
  if (::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) != 0)
    throwErrno("Could not arm the clock timer");
}

ClockSetSource::Reading TimerFdClockSetSource::read() {
  std::uint64_t expirations = 0;
  if (::read(fd_, &expirations, sizeof expirations) == sizeof expirations) return Reading::timerExpired;
  return errno == ECANCELED ? Reading::clockWasSet : Reading::nothing;
}

FifoClockSetSource::FifoClockSetSource(const std::filesystem::path& fifo)
    // Opened for writing too, so that the pipe never reads as closed when a writer goes.
    : fd_(::open(fifo.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {
  if (fd_ < 0) throwSystemError(lastSystemError(), fifo);
  struct stat info {};
  if (::fstat(fd_, &info) != 0 || !S_ISFIFO(info.st_mode)) {
    ::close(fd_);
    throw SystemError("Not a named pipe: " + fifo.string());
  }
}

FifoClockSetSource::~FifoClockSetSource() { ::close(fd_); }

ClockSetSource::Reading FifoClockSetSource::read() {
  char buffer[64];
  bool any = false;
  while (::read(fd_, buffer, sizeof buffer) > 0) any = true;
  return any ? Reading::clockWasSet : Reading::nothing;
}

std::unique_ptr<ClockSetSource> makeClockSetSource(const std::optional<std::filesystem::path>& fifo) {
  if (fifo) return std::make_unique<FifoClockSetSource>(*fifo);
  return std::make_unique<TimerFdClockSetSource>();
}

ClockChangeWatcher::ClockChangeWatcher(std::unique_ptr<ClockSetSource> source, QObject* parent)
    : QObject(parent),
      source_(std::move(source)),
      notifier_(std::make_unique<QSocketNotifier>(source_->fd(), QSocketNotifier::Read)) {
  connect(notifier_.get(), &QSocketNotifier::activated, this, &ClockChangeWatcher::onReadable);
}

ClockChangeWatcher::~ClockChangeWatcher() = default;

void ClockChangeWatcher::onReadable() {
  const auto reading = source_->read();
  if (reading == ClockSetSource::Reading::nothing) return;
  // A cancelled timer stays readable until it is armed again, and so would an expired one.
  try {
    source_->arm();
  } catch (const SystemError&) {
    // Without a timer there is nothing more to hear; the periodic refresh still runs.
    notifier_->setEnabled(false);
  }
  if (reading == ClockSetSource::Reading::clockWasSet) emit clockChanged();
}

}  // namespace selenar
