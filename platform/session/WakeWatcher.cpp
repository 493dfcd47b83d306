#include "platform/session/WakeWatcher.h"

#include <QDBusConnectionInterface>

namespace selenar {

namespace {
const QString login1Service = QStringLiteral("org.freedesktop.login1");
}

WakeWatcher::WakeWatcher(QObject* parent) : WakeWatcher(QDBusConnection::systemBus(), parent) {}

WakeWatcher::WakeWatcher(QDBusConnection systemBus, QObject* parent) : QObject(parent), bus_(std::move(systemBus)) {
  if (!bus_.isConnected()) return;
  listening_ = bus_.connect(login1Service, QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                            SLOT(onPrepareForSleep(QDBusMessage)));
}

void WakeWatcher::onPrepareForSleep(const QDBusMessage& message) {
  const auto arguments = message.arguments();
  if (message.signature() != QLatin1String("b") || arguments.size() != 1 || arguments.front().toBool()) return;
  // The bus routes by the match rule, but the sender is checked here as well: only the current
  // owner of logind's name speaks for logind.
  const auto owner = bus_.interface()->serviceOwner(login1Service);
  if (!owner.isValid() || owner.value() != message.service()) return;
  emit didWake();
}

}  // namespace selenar
