#pragma once

#include <QSystemTrayIcon>

#include <memory>

#include "platform/tray/StatusItem.h"

class QDBusServiceWatcher;

namespace selenar {

class XEmbedTrayWatch;

// The status item as a QSystemTrayIcon. Qt exports it as a StatusNotifierItem (menu over
// com.canonical.dbusmenu) when a StatusNotifierWatcher with a registered host is on the
// session bus at the moment the first tray icon is made, else it docks into an XEmbed tray.
// Qt decides this once per process, so the tray icon is made only when one of the two is
// there: at construction, or as soon as a watcher, a host or an XEmbed tray appears later.
// After that Qt follows restarts of either kind of tray by itself.
// A StatusNotifierItem host draws the exported menu itself, so Selenar never pops up a menu of
// its own there: that would be a second, differently drawn menu, and under Wayland an
// ordinary top-level window. Only in an XEmbed tray on X11 does a click open Selenar's menu.
class TrayStatusItem final : public StatusItem {
  Q_OBJECT

 public:
  TrayStatusItem();
  ~TrayStatusItem() override;

  bool isInTray() const override { return tray_ != nullptr; }
  void setMenu(std::unique_ptr<Menu> menu) override;
  void setImage(const QIcon& image) override;
  void setToolTip(const QString& toolTip) override;

 private slots:
  void makeTrayIconWhenTrayIsThere();

 private:
  bool statusNotifierHostRegistered() const;
  void onActivated(QSystemTrayIcon::ActivationReason reason);

  std::unique_ptr<Menu> menu_;
  std::unique_ptr<QSystemTrayIcon> tray_;
  // Docked in an X11 (XEmbed) tray, where no panel draws the menu: a click pops it up here.
  bool drawsOwnMenu_ = false;
  std::unique_ptr<QDBusServiceWatcher> statusNotifierWatcher_;
  std::unique_ptr<XEmbedTrayWatch> xembedTray_;
};

}  // namespace selenar
