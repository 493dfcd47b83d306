#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace selenar {

class ApplicationControl;

enum class AlertStyle { warning, informational, critical };

struct Alert {
  std::string message;      // the bold title
  std::string informative;  // the body
  std::vector<std::string> buttons;  // none: one default "OK" button
  AlertStyle style = AlertStyle::warning;

  friend bool operator==(const Alert&, const Alert&) = default;
};

// The response of the first added button; the n-th button answers firstButton + n.
inline constexpr int firstButtonResponse = 1000;

// Modal alerts. runModal activates the application first and blocks until answered.
class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual int runModal(const Alert& alert) = 0;
};

// QMessageBox, raised and activated.
class DialogAlerts final : public Alerts {
 public:
  explicit DialogAlerts(ApplicationControl& app) : app_(app) {}
  int runModal(const Alert& alert) override;

 private:
  ApplicationControl& app_;
};

// For tests in one process: records every alert and answers with the queued button titles
// (an empty queue, or an empty title, answers the first button).
class ScriptedAlerts final : public Alerts {
 public:
  std::vector<Alert> shown;
  std::deque<std::string> answers;
  int runModal(const Alert& alert) override;
};

// For tests that drive the real program: appends each alert as one JSON line to
// DIR/alerts.jsonl and answers the n-th alert with line n of DIR/answers (a button title).
// An alert the script does not answer gets its last button, the one that declines, so an
// unscripted offer can never move or replace anything. Chosen by SELENAR_ALERT_SCRIPT=DIR.
class ScriptFileAlerts final : public Alerts {
 public:
  explicit ScriptFileAlerts(std::filesystem::path folder) : folder_(std::move(folder)) {}
  int runModal(const Alert& alert) override;

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

// The response that pressing the button titled `title` gives for `alert`.
int responseForTitle(const Alert& alert, const std::string& title);

}  // namespace selenar
