#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

namespace selenar::testing {

namespace {

constexpr std::chrono::milliseconds pollInterval{10};

double readTimeoutFactor() {
  const char* text = std::getenv("SELENAR_TEST_TIMEOUT_FACTOR");
  if (!text || !*text) return 1.0;
  char* end = nullptr;
  const double factor = std::strtod(text, &end);
  if (*end != '\0' || !std::isfinite(factor) || factor <= 0) {
    std::cerr << "SELENAR_TEST_TIMEOUT_FACTOR is not a positive number: \"" << text << "\"; using 1\n";
    return 1.0;
  }
  return factor;
}

// One slice of the event loop: a nested loop, so deferred work and bus calls are handled as
// they would be in the program's own loop. The slice's timer is armed after the pending events
// are handled: one of them may wait in a loop of its own (a child process), and a quit that
// fires before exec() would be lost, leaving exec() to wait for ever.
void runEventsFor(std::chrono::milliseconds slice) {
  QEventLoop loop;
  loop.processEvents(QEventLoop::AllEvents);
  QTimer::singleShot(slice, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

double timeoutFactor() {
  static const double factor = readTimeoutFactor();
  return factor;
}

std::chrono::milliseconds scaledTimeout(std::chrono::milliseconds timeout) {
  return std::chrono::milliseconds(static_cast<std::chrono::milliseconds::rep>(
      std::llround(static_cast<double>(timeout.count()) * timeoutFactor())));
}

int scaledMilliseconds(std::chrono::milliseconds timeout) { return static_cast<int>(scaledTimeout(timeout).count()); }

bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
  return happensWithin(condition, scaledTimeout(timeout));
}

bool happensWithin(const std::function<bool()>& condition, std::chrono::milliseconds period) {
  const auto deadline = std::chrono::steady_clock::now() + period;
  while (!condition()) {
    if (std::chrono::steady_clock::now() >= deadline) return condition();
    if (QCoreApplication::instance()) {
      runEventsFor(pollInterval);
    } else {
      std::this_thread::sleep_for(pollInterval);
    }
  }
  return true;
}

void letTimePass(std::chrono::milliseconds duration) {
  QDeadlineTimer timer(duration);
  while (!timer.hasExpired()) {
    runEventsFor(std::min(pollInterval * 5, std::chrono::milliseconds(timer.remainingTime())));
  }
}

}  // namespace selenar::testing
