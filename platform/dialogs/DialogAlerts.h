#pragma once

#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"

namespace selenar {

// Shows `alert` in a QMessageBox, raised, activated and on top, and blocks until it is answered:
// the chosen button's index, one past the last when it ended without one. Informational alerts
// show the application's window icon.
int askInMessageBox(const Alert& alert);

// The application activated, then the message box.
class DialogAlerts final : public Alerts {
 public:
  explicit DialogAlerts(ApplicationControl& app) : app_(app) {}
  int ask(const Alert& alert) override;

 private:
  ApplicationControl& app_;
};

}  // namespace selenar
