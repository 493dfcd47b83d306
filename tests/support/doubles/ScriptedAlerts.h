#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/ports/Alerts.h"

namespace selenar {

// For tests in one process: records every alert and answers with the queued button titles
// (an empty queue, or an empty title, answers the first button).
class ScriptedAlerts final : public Alerts {
 public:
  std::vector<Alert> shown;
  std::deque<std::string> answers;
  int ask(const Alert& alert) override;
};

inline int ScriptedAlerts::ask(const Alert& alert) {
  shown.push_back(alert);
  std::string answer;
  if (!answers.empty()) {
    answer = answers.front();
    answers.pop_front();
  }
  return responseForTitle(alert, answer);
}

}  // namespace selenar
