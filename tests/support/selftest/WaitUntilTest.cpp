#include "tests/support/WaitUntil.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace selenar::testing {
namespace {

using namespace std::chrono_literals;

// ctest runs this program with the factor under test in SELENAR_TEST_TIMEOUT_FACTOR and the
// factor it must read in EXPECTED_TIMEOUT_FACTOR.
TEST(TimeoutFactor, IsReadFromTheEnvironment) {
  const char* expected = std::getenv("EXPECTED_TIMEOUT_FACTOR");
  ASSERT_NE(expected, nullptr);
  EXPECT_DOUBLE_EQ(timeoutFactor(), std::stod(expected));
  EXPECT_EQ(scaledTimeout(10s), std::chrono::milliseconds(static_cast<long>(10'000 * std::stod(expected))));
}

TEST(WaitUntil, RunsTheEventLoopWhileItWaits) {
  bool fired = false;
  QTimer::singleShot(0, [&] { fired = true; });
  EXPECT_TRUE(waitUntil([&] { return fired; }));
}

TEST(WaitUntil, AnswersTheConditionsLastValueAtTheDeadline) {
  int asked = 0;
  EXPECT_FALSE(waitUntil([&] { return ++asked < 0; }, 30ms));
  EXPECT_GE(asked, 2) << "asked again at the deadline";
}

}  // namespace
}  // namespace selenar::testing
