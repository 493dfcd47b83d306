#pragma once

#include <chrono>
#include <functional>

#include "tests/support/WaitUntil.h"

namespace selenar::e2e {

using namespace std::chrono_literals;

// The harness waits with the tests' one wait (its time-outs grow under the sanitizers).
using testing::happensWithin;
using testing::letTimePass;
using testing::scaledMilliseconds;
using testing::scaledTimeout;
using testing::waitUntil;

}  // namespace selenar::e2e
