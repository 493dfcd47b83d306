/*
 * Stores timer requests as records instead of scheduling them, so an action runs only when the
 * test calls it. The record of a repeating timer is shared between the list and the returned
 * handle, which marks it as stopped when destroyed.
 */
#include "tests/support/doubles/RecordingTimers.h"

namespace selenar::testing {

namespace {

class RecordedRepeatingTimer final : public RepeatingTimer {
 public:
  explicit RecordedRepeatingTimer(std::shared_ptr<RecordingTimers::Repeating> timer) : timer_(std::move(timer)) {}
  // The list still holds the record, so a test can read `running` after the owner has dropped its
  // timer.
  ~RecordedRepeatingTimer() override { timer_->running = false; }

 private:
  std::shared_ptr<RecordingTimers::Repeating> timer_;
};

}  // namespace

void RecordingTimers::once(std::chrono::milliseconds delay, std::function<void()> action) {
  onces.push_back({delay, std::move(action)});
}

std::unique_ptr<RepeatingTimer> RecordingTimers::repeating(std::chrono::milliseconds interval,
                                                           std::chrono::milliseconds tolerance,
                                                           std::function<void()> action) {
  auto timer = std::make_shared<Repeating>(Repeating{interval, tolerance, std::move(action), true});
  repeatings.push_back(timer);
  return std::make_unique<RecordedRepeatingTimer>(timer);
}

}  // namespace selenar::testing
