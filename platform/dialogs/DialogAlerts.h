/*
 * Declares the message-box form of Alerts; it borrows the ApplicationControl, which must therefore
 * outlive it.
 */
#pragma once

#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"

namespace selenar {

// QMessageBox, raised and activated.
class DialogAlerts final : public Alerts {
 public:
  explicit DialogAlerts(ApplicationControl& app) : app_(app) {}
  int ask(const Alert& alert) override;

 private:
  ApplicationControl& app_;
};

}  // namespace selenar
