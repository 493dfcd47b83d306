#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

#include "platform/tray/StatusItemBusTypes.h"

class QDBusMessage;
class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace selenar {

// The StatusNotifierItem another program exports at /StatusNotifierItem under `service`, read
// as a panel reads it: its pictures, its tooltip's title and the path of its menu, read again
// after NewIcon and NewToolTip. It notices when the service leaves the bus.
class StatusItemClient final : public QObject {
  Q_OBJECT

 public:
  StatusItemClient(QDBusConnection bus, QString service);
  ~StatusItemClient() override;

  const IconPixmaps& pixmaps() const { return pixmaps_; }
  QString toolTipTitle() const { return toolTipTitle_; }
  QString menuPath() const { return menuPath_; }

 signals:
  void pixmapsChanged();
  void toolTipChanged();
  void menuPathChanged();
  // The item could not be read at all; `reason` says why.
  void unreadable(const QString& reason);
  // The service left the bus: the item is gone for good.
  void gone();

 private slots:
  void onNewIcon();
  void onNewToolTip();

 private:
  void readAll();
  void read(const QString& property);
  void take(const QString& property, const QVariant& value);
  void hook(bool on);

  QDBusConnection bus_;
  QString service_;
  std::unique_ptr<QDBusServiceWatcher> watcher_;
  IconPixmaps pixmaps_;
  QString toolTipTitle_;
  QString menuPath_;
};

// A picture of the item (ARGB32 in network byte order) as an image; null when its size does not
// match its data.
QImage imageOfIconPixmap(const IconPixmap& pixmap);

}  // namespace selenar
