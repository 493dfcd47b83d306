#include "platform/time/QtTimers.h"
#include "platform/ports/Timers.h"

#include <QTimer>

namespace selenar {

namespace {

// Qt has no tolerance in time units, only kinds of timer: a very coarse timer fires within
// about a second of its time, a coarse one within 5 % of its interval. Take the most relaxed
// kind that stays within the tolerance, which lets the system group wakeups.
Qt::TimerType timerTypeFor(std::chrono::milliseconds interval, std::chrono::milliseconds tolerance) {
  if (tolerance >= std::chrono::seconds(1)) return Qt::VeryCoarseTimer;
  if (tolerance * 20 >= interval) return Qt::CoarseTimer;
  return Qt::PreciseTimer;
}

class QtRepeatingTimer final : public RepeatingTimer {
 public:
  QtRepeatingTimer(std::chrono::milliseconds interval, std::chrono::milliseconds tolerance,
                   std::function<void()> action) {
    timer_.setTimerType(timerTypeFor(interval, tolerance));
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, std::move(action));
    timer_.start();
  }

 private:
  QTimer timer_;
};

}  // namespace

void QtTimers::once(std::chrono::milliseconds delay, std::function<void()> action) {
  // A coarse timer may fire up to 5 % early; "30 s after launch" means not before.
  QTimer::singleShot(delay, Qt::PreciseTimer, std::move(action));
}

std::unique_ptr<RepeatingTimer> QtTimers::repeating(std::chrono::milliseconds interval,
                                                    std::chrono::milliseconds tolerance, std::function<void()> action) {
  return std::make_unique<QtRepeatingTimer>(interval, tolerance, std::move(action));
}

}  // namespace selenar
