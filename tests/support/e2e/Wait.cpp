#include "tests/support/e2e/Wait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

namespace selenar::e2e {

namespace {

// One turn of the event loop, at most `slice` long: returns early when an event arrives.
void runEventsFor(std::chrono::milliseconds slice) {
  QEventLoop loop;
  QTimer::singleShot(slice, &loop, &QEventLoop::quit);
  loop.processEvents(QEventLoop::AllEvents);
  loop.exec();
}

}  // namespace

void letTimePass(std::chrono::milliseconds duration) {
  QDeadlineTimer timer(duration);
  while (!timer.hasExpired()) runEventsFor(std::min<std::chrono::milliseconds>(50ms, std::chrono::milliseconds(timer.remainingTime())));
}

}  // namespace selenar::e2e
