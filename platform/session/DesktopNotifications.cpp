/*
 * Sends notices as asynchronous D-Bus calls and passes each outcome to the caller's callback. send
 * returns without waiting; once a reply, an error or the deadline arrives, its lambda lets failed
 * report a problem and then hands on the id or 0. All sends of one object share reported_, so only
 * the first failure, of whatever kind, produces a line.
 */
#include "platform/session/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

#include <cstdio>
#include <utility>

namespace selenar {

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
const QString path = QStringLiteral("/org/freedesktop/Notifications");

constexpr int serverDefaultExpiry = -1;

}  // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus, QString applicationName, QString desktopEntry,
                                           Report report, std::chrono::milliseconds answerDeadline, QObject* parent)
    : QObject(parent),
      bus_(std::move(bus)),
      applicationName_(std::move(applicationName)),
      desktopEntry_(std::move(desktopEntry)),
      report_(std::move(report)),
      answerDeadline_(answerDeadline) {
  // Calling an empty std::function throws, so the default set here lets failed call report_
  // unchecked.
  if (!report_) {
    report_ = [](std::string_view line) { std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()); };
  }
}

void DesktopNotifications::send(const DesktopNotification& notification, Answered answered) {
  QDBusMessage call = QDBusMessage::createMethodCall(service, path, service, QStringLiteral("Notify"));
  QVariantMap hints;
  if (!desktopEntry_.isEmpty()) hints.insert(QStringLiteral("desktop-entry"), desktopEntry_);
  // The 0 replaces no earlier notification, the empty list offers no actions, and the expiry of -1
  // leaves the duration to the server.
  call << applicationName_ << uint{0} << notification.icon << notification.summary << notification.body << QStringList{}
       << hints << int{serverDefaultExpiry};

  const int deadlineMs = static_cast<int>(answerDeadline_.count());
  auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call, deadlineMs), this);
  // Having this object as context ends the connection when it is destroyed, so the lambda never
  // runs with a dangling this.
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, answered = std::move(answered)](QDBusPendingCallWatcher* done) {
            // Deleted later because the watcher is still emitting the signal.
            done->deleteLater();
            const QDBusPendingReply<uint> reply = *done;
            if (reply.isError()) failed(reply.error().name(), reply.error().message());
            if (answered) answered(reply.isError() ? 0 : reply.value());
          });
}

void DesktopNotifications::failed(const QString& errorName, const QString& message) {
  if (reported_) return;
  reported_ = true;
  QString line;
  if (errorName == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
      errorName == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
    line =
        QStringLiteral("%1: no desktop notification service is running; no notices are shown.").arg(applicationName_);
  } else if (errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
             errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout")) {
    line = QStringLiteral("%1: the desktop notification service did not answer within %2 s.")
               .arg(applicationName_)
               .arg(std::chrono::duration_cast<std::chrono::seconds>(answerDeadline_).count());
  } else {
    // One arg call fills both places, so a %1 inside the service's message stays plain text.
    line =
        QStringLiteral("%1: the desktop notification service did not take a notice: %2").arg(applicationName_, message);
  }
  report_(line.toStdString());
}

}  // namespace selenar
