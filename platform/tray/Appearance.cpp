#include "platform/tray/Appearance.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include "platform/tray/DesktopShell.h"

namespace selenar {

namespace {

const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
constexpr unsigned prefersDark = 1;
constexpr unsigned prefersLight = 2;
// A portal that does not answer must not hold up the launch.
constexpr int portalTimeoutMs = 2000;

// The portal wraps the value in one variant (ReadOne) or, in its older Read, in two.
std::optional<unsigned> unwrapScheme(QVariant value) {
  for (int depth = 0; depth < 3 && value.userType() == qMetaTypeId<QDBusVariant>(); ++depth) {
    value = value.value<QDBusVariant>().variant();
  }
  bool ok = false;
  const unsigned scheme = value.toUInt(&ok);
  if (!ok) return std::nullopt;
  return scheme;
}

bool paletteIsDark() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  return window.lightness() < 128;
}

}  // namespace

DesktopAppearance::DesktopAppearance() : shellDrawsDarkPanel_(sessionShellDrawsDarkPanel()) {
  colorScheme_ = readColorScheme();
  auto bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    // By name, so a portal that starts later is heard as well.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  }
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

DesktopAppearance::~DesktopAppearance() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

std::optional<unsigned> DesktopAppearance::readColorScheme() const {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return std::nullopt;
  for (const char* method : {"ReadOne", "Read"}) {
    auto call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QString::fromLatin1(method));
    call << appearanceNamespace << colorSchemeKey;
    const QDBusMessage reply = bus.call(call, QDBus::Block, portalTimeoutMs);
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
      return unwrapScheme(reply.arguments().first());
    }
    // Only an old portal without ReadOne is worth a second question.
    if (reply.errorName() != QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) return std::nullopt;
  }
  return std::nullopt;
}

bool DesktopAppearance::isDark() const {
  if (shellDrawsDarkPanel_) return true;
  if (colorScheme_ == prefersDark) return true;
  if (colorScheme_ == prefersLight) return false;
  return paletteIsDark();
}

void DesktopAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  if (nameSpace != appearanceNamespace || key != colorSchemeKey) return;
  colorScheme_ = unwrapScheme(value.variant());
  emit changed();
}

bool DesktopAppearance::eventFilter(QObject* watched, QEvent* event) {
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
      colorScheme_ != prefersDark && colorScheme_ != prefersLight) {
    emit changed();
  }
  return false;
}

}  // namespace selenar
