#pragma once

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <optional>

namespace selenar::e2e {

class TestSession;

// The desktop's part of the StatusNotifierItem protocol: a StatusNotifierWatcher that a host
// (a panel) has registered with. Items register with it; it notices when their owner leaves
// the bus. Runs on a connection of its own, so stopping it looks like the panel quitting.
class TestTrayHost final : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")
  Q_PROPERTY(QStringList RegisteredStatusNotifierItems READ registeredStatusNotifierItems)
  Q_PROPERTY(bool IsStatusNotifierHostRegistered READ isStatusNotifierHostRegistered)
  Q_PROPERTY(int ProtocolVersion READ protocolVersion)

 public:
  explicit TestTrayHost(const TestSession& session);
  ~TestTrayHost() override;

  // Takes the watcher's name and object on the bus. Throws when the name is taken.
  void start();
  void stop();

  // Registered items as bus name + object path ("/StatusNotifierItem" unless the item said otherwise).
  struct Item {
    QString service;
    QString path;
    friend bool operator==(const Item&, const Item&) = default;
  };
  QList<Item> items() const { return items_; }
  // Items that registered and have since left (their owner quit or unregistered).
  QList<Item> departedItems() const { return departed_; }

  std::optional<Item> waitForItem(std::chrono::milliseconds deadline);
  // How many times an item registered, over every start of the host.
  int registrations() const { return registrations_; }

  QStringList registeredStatusNotifierItems() const;
  bool isStatusNotifierHostRegistered() const { return true; }
  int protocolVersion() const { return 0; }

 public slots:
  void RegisterStatusNotifierItem(const QString& serviceOrPath);
  void RegisterStatusNotifierHost(const QString& service);

 signals:
  void StatusNotifierItemRegistered(const QString& service);
  void StatusNotifierItemUnregistered(const QString& service);
  void StatusNotifierHostRegistered();
  void StatusNotifierHostUnregistered();

 private slots:
  void onNameOwnerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

 private:
  const TestSession& session_;
  std::optional<QDBusConnection> connection_;
  QList<Item> items_;
  QList<Item> departed_;
  int registrations_ = 0;
};

}  // namespace selenar::e2e
