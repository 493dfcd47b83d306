#include "platform/tray/DesktopShell.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QString>
#include <QStringList>

namespace selenar {

bool shellDrawsDarkPanel(std::string_view xdgCurrentDesktop, bool gnomeShellOnBus) {
  if (!gnomeShellOnBus) return false;
  const QStringList desktops =
      QString::fromUtf8(xdgCurrentDesktop.data(), static_cast<qsizetype>(xdgCurrentDesktop.size())).split(u':');
  bool gnome = false;
  for (const QString& desktop : desktops) {
    if (desktop.compare(u"GNOME-Classic", Qt::CaseInsensitive) == 0 ||
        desktop.compare(u"GNOME-Flashback", Qt::CaseInsensitive) == 0) {
      return false;
    }
    if (desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0) gnome = true;
  }
  return gnome;
}

bool sessionShellDrawsDarkPanel() {
  const QByteArray desktop = qgetenv("XDG_CURRENT_DESKTOP");
  if (desktop.isEmpty()) return false;
  auto bus = QDBusConnection::sessionBus();
  auto* daemon = bus.isConnected() ? bus.interface() : nullptr;
  const bool shellOnBus = daemon && daemon->isServiceRegistered(QStringLiteral("org.gnome.Shell")).value();
  return shellDrawsDarkPanel(std::string_view(desktop.constData(), static_cast<std::size_t>(desktop.size())),
                             shellOnBus);
}

}  // namespace selenar
