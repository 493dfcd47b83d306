#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

namespace selenar {

// Tells when the machine has woken from sleep: logind's PrepareForSleep(false) on the system
// bus. Only a signal sent by the connection that owns org.freedesktop.login1 counts, so no other
// program on the bus can trigger it.
class WakeWatcher final : public QObject {
  Q_OBJECT
 public:
  explicit WakeWatcher(QObject* parent = nullptr);
  explicit WakeWatcher(QDBusConnection systemBus, QObject* parent = nullptr);

  // false when there is no system bus to listen on (the watcher then never fires).
  bool isListening() const { return listening_; }

 signals:
  void didWake();

 private slots:
  void onPrepareForSleep(const QDBusMessage& message);

 private:
  QDBusConnection bus_;
  bool listening_ = false;
};

}  // namespace selenar
