#include "platform/tray/Appearance.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include <string>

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

// Nothing here waits for an answer: a portal started on demand at login can take long, and the
// status item should not wait for it. Until the answers come the palette decides.
DesktopAppearance::DesktopAppearance() {
  auto bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    askWhetherTheShellIsThere(bus);
    askForTheColorScheme(bus, QStringLiteral("ReadOne"));
    // The slot's parameter types are looked up by name, so QDBusVariant must be known by then.
    qRegisterMetaType<QDBusVariant>();
    // By name, so a portal that starts later is heard as well.
    bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                SLOT(onSettingChanged(QString, QString, QDBusVariant)));
  }
  if (QCoreApplication::instance()) QCoreApplication::instance()->installEventFilter(this);
}

DesktopAppearance::~DesktopAppearance() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

void DesktopAppearance::askWhetherTheShellIsThere(const QDBusConnection& bus) {
  const QByteArray variable = qgetenv("XDG_CURRENT_DESKTOP");
  const std::string desktop(variable.constData(), static_cast<std::size_t>(variable.size()));
  // Only a session that names GNOME Shell's desktop needs the bus's word on the shell.
  if (!shellDrawsDarkPanel(desktop, true)) return;
  auto call = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                             QStringLiteral("/org/freedesktop/DBus"),
                                             QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
  call << QStringLiteral("org.gnome.Shell");
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, desktop](QDBusPendingCallWatcher* done) {
    done->deleteLater();
    const QDBusPendingReply<bool> reply = *done;
    if (reply.isError()) return;
    answered([&] { shellDrawsDarkPanel_ = shellDrawsDarkPanel(desktop, reply.value()); });
  });
}

void DesktopAppearance::askForTheColorScheme(const QDBusConnection& bus, const QString& method) {
  auto call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, method);
  call << appearanceNamespace << colorSchemeKey;
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, bus, method](QDBusPendingCallWatcher* done) {
    done->deleteLater();
    // A change the portal announced meanwhile is newer than this answer.
    if (schemeChangeHeard_) return;
    const QDBusMessage reply = done->reply();
    if (reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()) {
      answered([&] { colorScheme_ = unwrapScheme(reply.arguments().first()); });
      return;
    }
    // Only an old portal without ReadOne is worth a second question.
    if (method == QLatin1String("ReadOne") &&
        reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.UnknownMethod")) {
      askForTheColorScheme(bus, QStringLiteral("Read"));
    }
  });
}

void DesktopAppearance::answered(const std::function<void()>& apply) {
  const bool wasDark = isDark();
  apply();
  if (isDark() != wasDark) emit changed();
}

bool DesktopAppearance::isDark() const {
  if (shellDrawsDarkPanel_) return true;
  if (colorScheme_ == prefersDark) return true;
  if (colorScheme_ == prefersLight) return false;
  return paletteIsDark();
}

void DesktopAppearance::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value) {
  if (nameSpace != appearanceNamespace || key != colorSchemeKey) return;
  schemeChangeHeard_ = true;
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
