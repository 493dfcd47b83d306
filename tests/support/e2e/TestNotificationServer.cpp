#include "tests/support/e2e/TestNotificationServer.h"

#include <stdexcept>

#include "tests/support/e2e/TestSession.h"

namespace selenar::e2e {

namespace {

const QString serviceName = QStringLiteral("org.freedesktop.Notifications");
const QString objectPath = QStringLiteral("/org/freedesktop/Notifications");
const QString connectionName = QStringLiteral("notification-server");

}  // namespace

TestNotificationServer::TestNotificationServer(const TestSession& session) : session_(session) {
  auto connection = session_.connect(connectionName);
  if (!connection.registerObject(objectPath, this, QDBusConnection::ExportAllSlots) ||
      !connection.registerService(serviceName)) {
    throw std::runtime_error("could not own the notification service's name");
  }
  connection_ = connection;
}

TestNotificationServer::~TestNotificationServer() {
  connection_.reset();
  session_.disconnect(connectionName);
}

uint TestNotificationServer::Notify(const QString& app_name, uint replaces_id, const QString& app_icon,
                                    const QString& summary, const QString& body, const QStringList& actions,
                                    const QVariantMap& hints, int expire_timeout) {
  ++callsReceived_;
  if (silent_) {
    // Qt sends no reply of its own for a delayed one; this one is never sent.
    setDelayedReply(true);
    return 0;
  }
  if (refusal_) {
    sendErrorReply(*refusal_, QStringLiteral("The test server refuses notifications."));
    return 0;
  }
  notifications_.push_back({app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout});
  return ++lastId_;
}

void TestNotificationServer::CloseNotification(uint) {}

QStringList TestNotificationServer::GetCapabilities() { return {QStringLiteral("body")}; }

QString TestNotificationServer::GetServerInformation(QString& vendor, QString& version, QString& spec_version) {
  vendor = QStringLiteral("Selenar tests");
  version = QStringLiteral("1");
  spec_version = QStringLiteral("1.2");
  return QStringLiteral("test-notification-server");
}

}  // namespace selenar::e2e
