#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>

#include <memory>

#include "platform/tray/StatusItemBusTypes.h"

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace selenar {

// The application's item in a panel that speaks the StatusNotifierItem protocol: a name of its
// own on the session bus, the item's object, and its registration with the desktop's
// StatusNotifierWatcher, made again whenever another process takes the watcher's name (a panel
// that restarted). The item registers only once it has its first picture: a panel reading an
// item while the item announces its first icon and tooltip can drop it (GNOME Shell's extension
// does). The panel draws the menu exported at menuPath on any click; clicks on the
// item itself open nothing here.
class StatusNotifierExport final : public QDBusVirtualObject {
  Q_OBJECT

 public:
  struct Identity {
    QString id;     // the bundle identifier, or the name when there is none
    QString title;  // the application's name
  };

  StatusNotifierExport(QDBusConnection bus, Identity identity, QString menuPath);
  ~StatusNotifierExport() override;

  // The object is on the bus under its own name.
  bool isExported() const { return exported_; }
  // A watcher is on the bus (it may not have taken the item yet).
  bool isWatcherPresent() const { return watcherPresent_; }
  // A watcher has taken the item and not gone since.
  bool isRegistered() const { return registered_; }
  QString serviceName() const { return serviceName_; }

  // Each announces a change to the panel only when the value changed. The first picture lets
  // the item register.
  void setIconPixmaps(const IconPixmaps& pixmaps);
  void setToolTip(const QString& title, const QString& description);
  const IconPixmaps& iconPixmaps() const { return pixmaps_; }

  QString introspect(const QString& path) const override;
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

 signals:
  // A watcher came onto the bus: once it has a picture, the item registers with it.
  void watcherAppeared();
  // A watcher took the item: once at the start, and again after each restart of the panel.
  void registered();
  // The watcher left the bus: no panel shows the item until one comes back.
  void watcherLeft();

 private:
  void registerWithWatcher();
  // The bus name the watcher is given for the item.
  QString nameToRegister() const;
  void onWatcherOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);
  QVariantMap properties() const;
  void announce(const QString& signal, const QVariantList& arguments = {});

  QDBusConnection bus_;
  Identity identity_;
  QString menuPath_;
  QString serviceName_;
  bool exported_ = false;
  bool watcherPresent_ = false;
  // Whether anyone read the item since it last registered. Until then a change is not announced:
  // the first read gives it, and GNOME Shell's extension drops an item that announces a change
  // while it is still reading it for the first time.
  bool readSinceRegistration_ = false;
  bool registered_ = false;
  IconPixmaps pixmaps_;
  QString toolTipTitle_;
  QString toolTipDescription_;
  std::unique_ptr<QDBusServiceWatcher> watcher_;
  std::unique_ptr<QDBusPendingCallWatcher> pendingRegistration_;
};

}  // namespace selenar
