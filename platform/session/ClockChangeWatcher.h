#pragma once

#include <QObject>

#include <filesystem>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace selenar {

// What the kernel offers for noticing that the wall clock was set: a file descriptor that
// becomes readable when it was, and has to be armed again afterwards.
class ClockSetSource {
 public:
  enum class Reading { clockWasSet, timerExpired, nothing };
  virtual ~ClockSetSource() = default;
  virtual int fd() const = 0;
  // Throws SystemError when it cannot be armed.
  virtual void arm() = 0;
  virtual Reading read() = 0;
};

// A timerfd on CLOCK_REALTIME armed far in the future with TFD_TIMER_ABSTIME |
// TFD_TIMER_CANCEL_ON_SET: any set of the clock (by hand, by NTP stepping it, on resume) makes
// its read fail with ECANCELED.
class TimerFdClockSetSource final : public ClockSetSource {
 public:
  TimerFdClockSetSource();  // throws SystemError
  ~TimerFdClockSetSource() override;
  int fd() const override { return fd_; }
  void arm() override;
  Reading read() override;

 private:
  int fd_;
};

// A named pipe in place of the kernel's report, for tests of the whole application, which must
// never set the machine's clock: every write to it reads as one set of the clock.
class FifoClockSetSource final : public ClockSetSource {
 public:
  explicit FifoClockSetSource(const std::filesystem::path& fifo);  // throws SystemError
  ~FifoClockSetSource() override;
  int fd() const override { return fd_; }
  void arm() override {}
  Reading read() override;

 private:
  int fd_;
};

// The named pipe `fifo` when there is one (tests that must not set the machine's clock), else
// the timerfd. Throws SystemError.
std::unique_ptr<ClockSetSource> makeClockSetSource(const std::optional<std::filesystem::path>& fifo);

// Emits clockChanged each time the system clock is set, after arming the source again.
class ClockChangeWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit ClockChangeWatcher(std::unique_ptr<ClockSetSource> source, QObject* parent = nullptr);
  ~ClockChangeWatcher() override;

 signals:
  void clockChanged();

 private:
  void onReadable();

  std::unique_ptr<ClockSetSource> source_;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace selenar
