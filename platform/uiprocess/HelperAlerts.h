#pragma once

#include <filesystem>

#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"

namespace selenar {

// Each alert in its own `selenar-ui alert` process (`uiProgram`), waited for while the event
// loop keeps serving, as a modal dialog's loop would. An alert that cannot be shown (the helper
// missing or failing, an answer that is no button's) is logged on standard error and answered
// as one closed without a button, so that a failure never chooses an offer's first button.
class HelperAlerts final : public Alerts {
 public:
  HelperAlerts(ApplicationControl& application, std::filesystem::path uiProgram)
      : application_(application), uiProgram_(std::move(uiProgram)) {}
  int ask(const Alert& alert) override;

 private:
  ApplicationControl& application_;
  std::filesystem::path uiProgram_;
};

}  // namespace selenar
