#pragma once

#include <QDBusConnection>
#include <QObject>

namespace selenar {

// Tells when the session bus has gone away for good: the desktop session is over. A panel or a
// watcher that restarts is a client of the bus and does not count.
class SessionBusLoss final : public QObject {
  Q_OBJECT

 public:
  explicit SessionBusLoss(QDBusConnection bus);
  ~SessionBusLoss() override;

 signals:
  void lost();

 private slots:
  void onDisconnected();

 private:
  QDBusConnection bus_;
  bool hooked_ = false;
};

}  // namespace selenar
