#pragma once

#include <QString>

#include <vector>

#include "platform/ports/AboutPanel.h"

namespace selenar::testing {

// Records the credits of every About panel shown.
class RecordingAboutPanel final : public AboutPanel {
 public:
  void show(const QString& credits) override { shown.push_back(credits); }
  std::vector<QString> shown;
};

}  // namespace selenar::testing
