#pragma once

namespace selenar {

// What the updater and the installer ask of the running application.
class ApplicationControl {
 public:
  virtual ~ApplicationControl() = default;
  // Brings the application's next alert or dialog to the front.
  virtual void activate() = 0;
  // Asks the application to quit through its normal path (the termination handler runs).
  virtual void terminate() = 0;
};

}  // namespace selenar
