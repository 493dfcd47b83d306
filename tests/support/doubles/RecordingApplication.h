#pragma once

#include "platform/ports/ApplicationControl.h"

namespace selenar::testing {

// Stands in for the running application where a test only needs to see what it was asked.
class RecordingApplication final : public ApplicationControl {
 public:
  void activate() override { ++activations; }
  void terminate() override { ++terminations; }
  int activations = 0;
  int terminations = 0;
};

}  // namespace selenar::testing
