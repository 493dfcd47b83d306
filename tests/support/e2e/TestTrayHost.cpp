#include "tests/support/e2e/TestTrayHost.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include <stdexcept>

#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace {

const QString watcherName = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString connectionName = QStringLiteral("tray-host");

// Connects or disconnects the watcher's hook on the bus's NameOwnerChanged; one list of
// arguments, so the disconnect always matches the connect.
void hookNameOwnerChanged(QDBusConnection& connection, QObject* receiver, bool on) {
  const auto service = QStringLiteral("org.freedesktop.DBus");
  const auto path = QStringLiteral("/org/freedesktop/DBus");
  const auto member = QStringLiteral("NameOwnerChanged");
  const char* slot = SLOT(onNameOwnerChanged(QString, QString, QString));
  if (on) {
    connection.connect(service, path, service, member, receiver, slot);
  } else {
    connection.disconnect(service, path, service, member, receiver, slot);
  }
}

}  // namespace

TestTrayHost::TestTrayHost(const TestSession& session) : session_(session) {}

TestTrayHost::~TestTrayHost() { stop(); }

void TestTrayHost::start() {
  if (connection_) return;
  connection_ = session_.connect(connectionName);
  hookNameOwnerChanged(*connection_, this, true);
  if (!connection_->registerObject(
          watcherPath, this,
          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties)) {
    stop();
    throw std::runtime_error("could not export the StatusNotifierWatcher");
  }
  if (!connection_->registerService(watcherName)) {
    stop();
    throw std::runtime_error("could not own " + watcherName.toStdString());
  }
  emit StatusNotifierHostRegistered();
}

void TestTrayHost::stop() {
  if (!connection_) return;
  // Nothing on the connection may point at this object once it is released: Qt closes the
  // connection later, on its own thread, and would still deliver to the hook and the object.
  hookNameOwnerChanged(*connection_, this, false);
  connection_->unregisterService(watcherName);
  connection_->unregisterObject(watcherPath);
  connection_.reset();
  session_.disconnect(connectionName);
}

std::optional<TestTrayHost::Item> TestTrayHost::waitForItem(std::chrono::milliseconds deadline) {
  // Returns at once when an item is already there; the result is the earliest one still
  // registered.
  if (!waitUntil([&] { return !items_.isEmpty(); }, deadline)) return std::nullopt;
  return items_.first();
}

QStringList TestTrayHost::registeredStatusNotifierItems() const {
  QStringList names;
  for (const auto& item : items_) names << item.service + item.path;
  return names;
}

void TestTrayHost::RegisterStatusNotifierItem(const QString& serviceOrPath) {
  // An item names either its bus name or, registering from its own connection, an object path.
  Item item{serviceOrPath, QStringLiteral("/StatusNotifierItem")};
  if (serviceOrPath.startsWith('/')) item = Item{message().service(), serviceOrPath};
  if (item.service.startsWith(':') == false && connection_) {
    // A well-known name: follow its owner, as a real watcher does.
    const auto owner = connection_->interface()->serviceOwner(item.service);
    if (!owner.isValid()) return;
  }
  if (!items_.contains(item)) items_ << item;
  ++registrations_;
  emit StatusNotifierItemRegistered(item.service + item.path);
}

void TestTrayHost::RegisterStatusNotifierHost(const QString&) {}

void TestTrayHost::onNameOwnerChanged(const QString& name, const QString&, const QString& newOwner) {
  // An empty new owner means the name has left the bus; names that appear or change hands are
  // ignored.
  if (!newOwner.isEmpty()) return;
  for (auto it = items_.begin(); it != items_.end();) {
    if (it->service == name) {
      // Copied and announced before the erase, which invalidates the iterator. One bus name may
      // have several items, so the loop goes on after a match.
      departed_ << *it;
      emit StatusNotifierItemUnregistered(it->service + it->path);
      it = items_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace selenar::e2e
