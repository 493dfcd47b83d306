/*
 * Subscribes to the signal the D-Bus library raises locally when a connection closes and passes it
 * on as lost; a bus already disconnected at construction is never subscribed to.
 */
#include "platform/session/SessionBusLoss.h"

namespace selenar {

namespace {

// The bus library's own report on a connection that closed.
const QString localPath = QStringLiteral("/org/freedesktop/DBus/Local");
const QString localInterface = QStringLiteral("org.freedesktop.DBus.Local");
const QString disconnected = QStringLiteral("Disconnected");

}  // namespace

SessionBusLoss::SessionBusLoss(QDBusConnection bus) : bus_(std::move(bus)) {
  // The empty service name leaves the sender unmatched.
  if (bus_.isConnected())
    hooked_ = bus_.connect(QString(), localPath, localInterface, disconnected, this, SLOT(onDisconnected()));
}

SessionBusLoss::~SessionBusLoss() {
  if (hooked_) bus_.disconnect(QString(), localPath, localInterface, disconnected, this, SLOT(onDisconnected()));
}

void SessionBusLoss::onDisconnected() { emit lost(); }

}  // namespace selenar
