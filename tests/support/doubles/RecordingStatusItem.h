#pragma once

#include <QIcon>
#include <QString>

#include <memory>

#include "platform/tray/StatusItem.h"

namespace selenar::testing {

// A status item that keeps what it was given (menu, image, tool tip) and can appear in a tray
// that starts later.
class RecordingStatusItem final : public StatusItem {
 public:
  explicit RecordingStatusItem(bool withButton) : button(withButton) {}
  bool isInTray() const override { return button; }
  void setMenu(std::unique_ptr<Menu> newMenu) override { menu = std::move(newMenu); }
  void setImage(const QIcon& newImage) override {
    image = newImage;
    ++imagesSet;
  }
  void setToolTip(const QString& newToolTip) override { toolTip = newToolTip; }

  void appear() {
    button = true;
    emit trayAppeared();
  }

  bool button;
  std::unique_ptr<Menu> menu;
  QIcon image;
  int imagesSet = 0;
  QString toolTip;
};

}  // namespace selenar::testing
