#pragma once

namespace selenar {

// What the application delegate asks of the update checker.
class Updater {
 public:
  virtual ~Updater() = default;
  // Arms the first check 30 s from now and the daily check.
  virtual void start() = 0;
  // Checks now; an interactive check always ends in an alert (unless one is in flight).
  virtual void check(bool interactive) = 0;
};

}  // namespace selenar
