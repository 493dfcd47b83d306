/*
 * Keeps the two answers that outrank the palette, shellDrawsDarkPanel_ and colorScheme_, and
 * derives the darkness from them at each isDark() call. The constructor asks the bus and the
 * portal; their answers pass through answered(), which compares the darkness before and after.
 * Announced scheme changes and palette changes emit changed() directly, so a listener must read
 * isDark() again and not assume that it turned.
 */
#include "platform/tray/Appearance.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>

#include <string>

#include "platform/tray/DesktopShell.h"

namespace selenar {

namespace {

const QString appearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString colorSchemeKey = QStringLiteral("color-scheme");
constexpr unsigned prefersDark = 1;
constexpr unsigned prefersLight = 2;

// A value that does not convert to a number becomes nullopt, which isDark() treats like no
// preference.
std::optional<unsigned> schemeOf(const QVariant& value) {
  bool ok = false;
  const unsigned scheme = value.toUInt(&ok);
  if (!ok) return std::nullopt;
  return scheme;
}

bool paletteIsDark() {
  const QColor window = QGuiApplication::palette().color(QPalette::Window);
  // lightness() runs from 0 to 255 and 128 halves it: #202020 gives 32 and is dark, #f0f0f0 gives
  // 240 and is light.
  return window.lightness() < 128;
}

}  // namespace

// Nothing here waits for an answer: the status item should not wait for the shell or the
// portal. Until the answers come the palette decides.
DesktopAppearance::DesktopAppearance(PortalSettings& portal) {
  auto bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) askWhetherTheShellIsThere(bus);
  // Connected before asking, so that no answer can come before there is a listener.
  connect(&portal, &PortalSettings::said, this, &DesktopAppearance::portalSays);
  portal.ask(appearanceNamespace, colorSchemeKey);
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
    // An error leaves the flag false, and the scheme or the palette goes on deciding.
    if (reply.isError()) return;
    answered([&] { shellDrawsDarkPanel_ = shellDrawsDarkPanel(desktop, reply.value()); });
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

void DesktopAppearance::portalSays(const QString& nameSpace, const QString& key, const QVariant& value,
                                   bool announced) {
  if (nameSpace != appearanceNamespace || key != colorSchemeKey) return;
  if (!announced) {
    answered([&] { colorScheme_ = schemeOf(value); });
    return;
  }
  colorScheme_ = schemeOf(value);
  emit changed();
}

bool DesktopAppearance::eventFilter(QObject* watched, QEvent* event) {
  // A filter on the application object sees the events of other objects too, hence the test of
  // watched. While the scheme is 1 or 2 the palette has no say.
  if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange &&
      colorScheme_ != prefersDark && colorScheme_ != prefersLight) {
    emit changed();
  }
  return false;
}

}  // namespace selenar
