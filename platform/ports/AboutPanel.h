#pragma once

#include <QString>

namespace selenar {

// The About panel: the application's name, version and icon, which it takes from the bundle,
// and the credits the caller passes.
class AboutPanel {
 public:
  virtual ~AboutPanel() = default;
  virtual void show(const QString& credits) = 0;
};

}  // namespace selenar
