#pragma once

#include <filesystem>

#include "platform/ports/Alerts.h"

namespace selenar {

// For tests that drive the real program: appends each alert as one JSON line to
// DIR/alerts.jsonl and answers the n-th alert with line n of DIR/answers (a button title).
// An alert the script does not answer gets its last button, the one that declines, so an
// unscripted offer can never move or replace anything. Chosen by SELENAR_ALERT_SCRIPT=DIR.
class ScriptFileAlerts final : public Alerts {
 public:
  explicit ScriptFileAlerts(std::filesystem::path folder) : folder_(std::move(folder)) {}
  int ask(const Alert& alert) override;

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

}  // namespace selenar
