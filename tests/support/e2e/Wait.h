#pragma once

#include <chrono>
#include <functional>

#include "tests/support/WaitUntil.h"

namespace selenar::e2e {

using namespace std::chrono_literals;

// The harness waits with the tests' one wait (its time-outs grow under the sanitizers).
using testing::scaledMilliseconds;
using testing::scaledTimeout;
using testing::happensWithin;
using testing::waitUntil;

// Runs the event loop for `duration`, for scenarios that need time to pass (a tray that starts
// later), never to wait for something to happen.
void letTimePass(std::chrono::milliseconds duration);

}  // namespace selenar::e2e
