#include "tests/support/e2e/TestPortal.h"

#include <QDBusMessage>

#include <stdexcept>

#include "tests/support/e2e/TestSession.h"

namespace selenar::e2e {

namespace {

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString connectionName = QStringLiteral("portal");

}  // namespace

TestPortal::TestPortal(const TestSession& session, uint colorScheme) : session_(session), colorScheme_(colorScheme) {
  auto connection = session_.connect(connectionName);
  if (!connection.registerObject(portalPath, this,
                                 QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals |
                                     QDBusConnection::ExportAllProperties) ||
      !connection.registerService(portalName)) {
    throw std::runtime_error("could not own the desktop portal's name");
  }
  connection_ = connection;
}

TestPortal::~TestPortal() {
  connection_.reset();
  session_.disconnect(connectionName);
}

void TestPortal::setColorScheme(uint colorScheme) {
  colorScheme_ = colorScheme;
  emit SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(colorScheme));
}

bool TestPortal::knows(const QString& nameSpace, const QString& key) const {
  return nameSpace == "org.freedesktop.appearance" && key == "color-scheme";
}

QDBusVariant TestPortal::ReadOne(const QString& nameSpace, const QString& key) {
  ++reads_;
  if (!knows(nameSpace, key)) {
    // The real portal's answer for a setting it does not have.
    sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
    return {};
  }
  return QDBusVariant(colorScheme_);
}

QDBusVariant TestPortal::Read(const QString& nameSpace, const QString& key) {
  // The older method wraps the value in one more variant.
  const QDBusVariant inner = ReadOne(nameSpace, key);
  return QDBusVariant(QVariant::fromValue(inner));
}

}  // namespace selenar::e2e
