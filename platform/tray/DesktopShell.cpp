/*
 * Judges the panel from the desktop list and the shell's presence on the bus.
 */
#include "platform/tray/DesktopShell.h"

#include <QString>
#include <QStringList>

namespace selenar {

bool shellDrawsDarkPanel(std::string_view xdgCurrentDesktop, bool gnomeShellOnBus) {
  if (!gnomeShellOnBus) return false;
  const QStringList desktops =
      QString::fromUtf8(xdgCurrentDesktop.data(), static_cast<qsizetype>(xdgCurrentDesktop.size())).split(u':');
  bool gnome = false;
  for (const QString& desktop : desktops) {
    // These win wherever they stand: "GNOME:GNOME-Classic" gives false although gnome is already
    // set.
    if (desktop.compare(u"GNOME-Classic", Qt::CaseInsensitive) == 0 ||
        desktop.compare(u"GNOME-Flashback", Qt::CaseInsensitive) == 0) {
      return false;
    }
    // No return yet, since a later entry may still rule it out.
    if (desktop.compare(u"GNOME", Qt::CaseInsensitive) == 0) gnome = true;
  }
  return gnome;
}

}  // namespace selenar
