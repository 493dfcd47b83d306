#include "tests/support/e2e/TestPortal.h"

#include <QDBusMessage>

#include <stdexcept>
#include <utility>

#include "tests/support/e2e/TestSession.h"

namespace selenar::e2e {

namespace {

const QString portalName = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString connectionName = QStringLiteral("portal");

}  // namespace

TestPortal::TestPortal(const TestSession& session, uint colorScheme) : session_(session), colorScheme_(colorScheme) {
  connection_ = session_.connect(connectionName);
  if (!connection_->registerObject(
          portalPath, this,
          QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals | QDBusConnection::ExportAllProperties) ||
      !connection_->registerService(portalName)) {
    close();
    throw std::runtime_error("could not own the desktop portal's name");
  }
}

TestPortal::~TestPortal() { close(); }

void TestPortal::close() {
  // The name and the object go before the connection is released: Qt closes the connection
  // later, on its own thread, and would still deliver calls to this object until then.
  connection_->unregisterService(portalName);
  connection_->unregisterObject(portalPath);
  connection_.reset();
  session_.disconnect(connectionName);
}

void TestPortal::setColorScheme(uint colorScheme) {
  // Stored before the signal goes out, so a client that reads the setting in response gets the new
  // value.
  colorScheme_ = colorScheme;
  emit SettingChanged("org.freedesktop.appearance", "color-scheme", QDBusVariant(colorScheme));
}

bool TestPortal::knows(const QString& nameSpace, const QString& key) const {
  return nameSpace == "org.freedesktop.appearance" && key == "color-scheme";
}

void TestPortal::holdAnswers() { holding_ = true; }

void TestPortal::releaseAnswers() {
  holding_ = false;
  // The list is emptied as the loop takes it, so no message is answered twice. Values are computed
  // now, not when the read arrived: a read held at scheme 1 is answered with 2 if the scheme
  // changed to 2 in between.
  for (const QDBusMessage& read : std::exchange(heldReads_, {})) {
    // The stored message still names the method called, which decides how the value is wrapped.
    const bool older = read.member() == QLatin1String("Read");
    connection_->send(read.createReply(QVariant::fromValue(answer(older))));
  }
}

QDBusVariant TestPortal::answer(bool older) const {
  const QDBusVariant value(colorScheme_);
  // The older method wraps the value in one more variant.
  return older ? QDBusVariant(QVariant::fromValue(value)) : value;
}

QDBusVariant TestPortal::reply(const QString& nameSpace, const QString& key, bool older) {
  // Counted before the checks, so reads that are refused or held count too.
  ++reads_;
  if (!knows(nameSpace, key)) {
    // The real portal's answer for a setting it does not have.
    sendErrorReply("org.freedesktop.portal.Error.NotFound", "Requested setting not found");
    return {};
  }
  if (holding_) {
    // Without this Qt would send the empty value returned below as the reply. The message is kept
    // because createReply needs it to address the late answer.
    setDelayedReply(true);
    heldReads_ << message();
    return {};
  }
  return answer(older);
}

QDBusVariant TestPortal::ReadOne(const QString& nameSpace, const QString& key) { return reply(nameSpace, key, false); }

QDBusVariant TestPortal::Read(const QString& nameSpace, const QString& key) { return reply(nameSpace, key, true); }

}  // namespace selenar::e2e
