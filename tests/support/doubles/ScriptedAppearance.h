#pragma once

#include "platform/tray/Appearance.h"

namespace selenar::testing {

// A panel appearance the test switches between light and dark.
class ScriptedAppearance final : public Appearance {
 public:
  bool isDark() const override { return dark; }
  void switchTo(bool isDark) {
    dark = isDark;
    emit changed();
  }
  bool dark = false;
};

}  // namespace selenar::testing
