#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace selenar {

enum class AlertStyle { warning, informational, critical };

struct Alert {
  std::string message;               // the bold title
  std::string informative;           // the body
  std::vector<std::string> buttons;  // none: one default "OK" button
  AlertStyle style = AlertStyle::warning;

  friend bool operator==(const Alert&, const Alert&) = default;
};

// ask() answers the index of the chosen button: the first added button is 0.
inline constexpr int firstButtonIndex = 0;

// Modal alerts. ask activates the application first and blocks until answered.
class Alerts {
 public:
  virtual ~Alerts() = default;
  virtual int ask(const Alert& alert) = 0;
};

// The response that pressing the button titled `title` gives for `alert`.
inline int responseForTitle(const Alert& alert, const std::string& title) {
  for (std::size_t i = 0; i < alert.buttons.size(); ++i) {
    if (alert.buttons[i] == title) return firstButtonIndex + static_cast<int>(i);
  }
  return firstButtonIndex;
}

}  // namespace selenar
