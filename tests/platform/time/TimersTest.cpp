#include "platform/ports/Timers.h"
#include "platform/time/QtTimers.h"

#include <gtest/gtest.h>

#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

using namespace std::chrono_literals;

TEST(QtTimers, OnceFiresOnce) {
  QtTimers timers;
  int fired = 0;
  timers.once(10ms, [&] { ++fired; });
  EXPECT_EQ(fired, 0) << "not at once";
  ASSERT_TRUE(testing::waitUntil([&] { return fired == 1; }));
}

TEST(QtTimers, RepeatingFiresUntilDestroyed) {
  QtTimers timers;
  int fired = 0;
  auto timer = timers.repeating(10ms, 0ms, [&] { ++fired; });
  ASSERT_TRUE(testing::waitUntil([&] { return fired >= 3; }));
  timer.reset();
  const int atReset = fired;
  // A one-shot queued after the reset fires after any tick that was already due.
  bool later = false;
  timers.once(50ms, [&] { later = true; });
  ASSERT_TRUE(testing::waitUntil([&] { return later; }));
  EXPECT_EQ(fired, atReset);
}

}  // namespace
}  // namespace selenar
