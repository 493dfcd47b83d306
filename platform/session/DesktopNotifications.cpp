/*
 * Turns each notification into one asynchronous Notify call and passes the answer on through the
 * finished signal. send leaves a watcher on the pending reply; its handler emits the id on
 * success, or calls failed and then emits 0. All sends of one object share reported_, so report_
 * runs at most once.
 */
#include "platform/session/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <iostream>
#include <utility>

namespace selenar {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

// A service that takes longer than this is as good as absent; the call must not pile up.
constexpr int callTimeoutMs = 10000;
constexpr int serverDefaultExpiry = -1;

}  // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QString applicationName, QString desktopEntry,
                                           Report report, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      applicationName_(std::move(applicationName)),
      desktopEntry_(std::move(desktopEntry)),
      report_(std::move(report)) {
  // Calling an empty std::function throws, so a default here lets failed call report_ unchecked.
  if (!report_) report_ = [](std::string_view line) { std::cerr << line << '\n'; };
}

void DesktopNotifications::send(const DesktopNotification& notification) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
  QVariantMap hints;
  if (!desktopEntry_.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), desktopEntry_);
  // The argument types make up the signature of Notify, hence the explicit uint and int; the id 0
  // replaces no earlier notification.
  call << applicationName_ << uint{0} << notification.icon << notification.summary << notification.body
       << QStringList{} << hints << int{serverDefaultExpiry};

  // As a child of this object the watcher goes away with it, so no answer reaches a destroyed
  // sender.
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, callTimeoutMs), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* done) {
    // Deletion waits for the event loop because the watcher is still emitting its signal here.
    done->deleteLater();
    const QDBusPendingReply<uint> reply = *done;
    if (reply.isError()) {
      failed(reply.error().name(), reply.error().message());
      emit finished(0);
      return;
    }
    emit finished(reply.value());
  });
}

void DesktopNotifications::failed(const QString& errorName, const QString& message) {
  if (reported_) return;
  reported_ = true;
  // Both names mean that nobody owns the service name; other errors, such as a timeout, carry
  // their own message into the line.
  const QString line = errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                               errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")
                           ? QStringLiteral("%1: no desktop notification service is running; no notices are shown.")
                                 .arg(applicationName_)
                           : QStringLiteral("%1: the desktop notification service did not take a notice: %2")
                                 .arg(applicationName_, message);
  report_(line.toStdString());
}

}  // namespace selenar
