#pragma once

#include <chrono>
#include <functional>

namespace selenar::e2e {

using namespace std::chrono_literals;

// Runs the test's event loop until `condition` holds or `deadline` has passed; the result is
// the condition's last value. Bus calls to the test's own objects are answered meanwhile.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds deadline = 10s);

// Runs the event loop for `duration`, for scenarios that need time to pass (a tray that starts
// later), never to wait for something to happen.
void letTimePass(std::chrono::milliseconds duration);

}  // namespace selenar::e2e
