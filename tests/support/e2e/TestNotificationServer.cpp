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
  connection_ = session_.connect(connectionName);
  if (!connection_->registerObject(objectPath, this, QDBusConnection::ExportAllSlots) ||
      !connection_->registerService(serviceName)) {
    close();
    throw std::runtime_error("could not own the notification service's name");
  }
}

TestNotificationServer::~TestNotificationServer() { close(); }

void TestNotificationServer::close() {
  // The name and the object go before the connection is released: Qt closes the connection
  // later, on its own thread, and would still deliver calls to this object until then.
  connection_->unregisterService(serviceName);
  connection_->unregisterObject(objectPath);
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

// The return value is the first value of the D-Bus reply; the reference parameters follow it in
// their order here.
QString TestNotificationServer::GetServerInformation(QString& vendor, QString& version, QString& spec_version) {
  vendor = QStringLiteral("Selenar tests");
  version = QStringLiteral("1");
  spec_version = QStringLiteral("1.2");
  return QStringLiteral("test-notification-server");
}

}  // namespace selenar::e2e
