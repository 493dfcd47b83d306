#pragma once

#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

#include "platform/ports/Relauncher.h"

namespace selenar::testing {

// Records each relaunch instead of starting anything; `onRelaunch`, when set, runs first (to
// look at the files as they are at that moment).
class RecordingRelauncher : public Relauncher {
 public:
  RecordingRelauncher() = default;
  explicit RecordingRelauncher(std::function<void(const std::filesystem::path&)> onRelaunch)
      : onRelaunch_(std::move(onRelaunch)) {}

  void relaunch(const std::filesystem::path& bundle) override {
    if (onRelaunch_) onRelaunch_(bundle);
    relaunched.push_back(bundle);
  }

  std::vector<std::filesystem::path> relaunched;

 private:
  std::function<void(const std::filesystem::path&)> onRelaunch_;
};

}  // namespace selenar::testing
