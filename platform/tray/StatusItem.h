#pragma once

#include <QIcon>
#include <QObject>
#include <QString>

#include <memory>

#include "platform/tray/Menu.h"

namespace selenar {

// The application's item in the desktop's status area: an image, a tooltip and a menu. It has
// a "button" only while a tray is there to show it; without one, setting the image and tooltip
// has no effect, while the menu is kept and shown as soon as a tray appears.
class StatusItem : public QObject {
  Q_OBJECT

 public:
  virtual bool isInTray() const = 0;
  virtual void setMenu(std::unique_ptr<Menu> menu) = 0;
  virtual void setImage(const QIcon& image) = 0;
  virtual void setToolTip(const QString& toolTip) = 0;

 signals:
  // A tray appeared after the item was made: the item has its button now, still without an
  // image or tooltip. Emitted once; the item is shown with the first image set afterwards.
  void trayAppeared();
};

}  // namespace selenar
