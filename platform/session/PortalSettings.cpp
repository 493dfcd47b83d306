#include "platform/session/PortalSettings.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QTimer>

namespace selenar {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

QString keyOf(const QString& nameSpace, const QString& key) { return nameSpace + QLatin1Char(' ') + key; }

// The portal wraps a value in one variant (ReadOne) or two (Read).
QVariant unwrapped(QVariant value) {
  for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth) {
    value = value.value<QDBusVariant>().variant();
  }
  return value;
}

}  // namespace

PortalSettings::PortalSettings(QDBusConnection bus) : bus_(std::move(bus)) {
  if (!bus_.isConnected()) return;
  // The slot's parameter types are looked up by name, so QDBusVariant must be known by then.
  qRegisterMetaType<QDBusVariant>();
  // By name, so a portal that starts later is heard as well.
  bus_.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
               SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalSettings::ask(const QString& nameSpace, const QString& key) {
  const QString id = keyOf(nameSpace, key);
  if (const auto known = answers_.constFind(id); known != answers_.constEnd()) {
    QTimer::singleShot(0, this, [this, nameSpace, key, value = *known] { emit said(nameSpace, key, value, false); });
    return;
  }
  if (!bus_.isConnected() || asked_.contains(id)) return;
  asked_.insert(id);
  read(nameSpace, key, QStringLiteral("ReadOne"));
}

void PortalSettings::read(const QString& nameSpace, const QString& key, const QString& method) {
  auto call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
  call << nameSpace << key;
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, nameSpace, key, method](QDBusPendingCallWatcher* done) {
            done->deleteLater();
            const QDBusMessage reply = done->reply();
            if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
              const QString id = keyOf(nameSpace, key);
              // A change the portal announced meanwhile is newer than this answer.
              if (answers_.contains(id)) return;
              const QVariant value = unwrapped(reply.arguments().first());
              answers_.insert(id, value);
              emit said(nameSpace, key, value, false);
              return;
            }
            // Only an old portal without ReadOne is worth a second question.
            if (method == QLatin1String("ReadOne") &&
                reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
              read(nameSpace, key, QStringLiteral("Read"));
            }
          });
}

void PortalSettings::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  const QVariant plain = unwrapped(value.variant());
  answers_.insert(keyOf(nameSpace, key), plain);
  emit said(nameSpace, key, plain, true);
}

}  // namespace selenar
