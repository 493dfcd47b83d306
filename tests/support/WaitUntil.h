#pragma once

#include <chrono>
#include <functional>

namespace selenar::testing {

// How much longer every wait of the tests may take: SELENAR_TEST_TIMEOUT_FACTOR (a positive
// number; the sanitizer presets set it), 1 when unset. Read once.
double timeoutFactor();

// `timeout` stretched by timeoutFactor(), for waits that do not go through waitUntil (a child
// process's start or exit, a signal spy).
std::chrono::milliseconds scaledTimeout(std::chrono::milliseconds timeout);
int scaledMilliseconds(std::chrono::milliseconds timeout);

// Polls `condition` every 10 ms until it holds or `timeout` (scaled by timeoutFactor()) has
// passed, and answers its last value. While it waits, the Qt event loop runs when there is an
// application object, so replies, signals and bus calls to the test's own objects arrive.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));

// The same wait over a period that is not scaled, for watching that something does not happen
// while the program's own fixed time passes (its first scheduled check at 30 s, say).
bool happensWithin(const std::function<bool()>& condition, std::chrono::milliseconds period);

// Runs the event loop for `duration`, for scenarios that need time to pass (a tray that starts
// later), never to wait for something to happen. Not scaled: it lets time pass.
void letTimePass(std::chrono::milliseconds duration);

}  // namespace selenar::testing
