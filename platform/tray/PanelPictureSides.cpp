/*
 * Turns the desktop list and this process's pixel ratio into picture sides, testing GNOME before
 * KDE, so a list that names both gets the GNOME pair.
 */
#include "platform/tray/PanelPictureSides.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace selenar {

namespace {

bool names(std::string_view xdgCurrentDesktop, QStringView desktop) {
  const QStringList desktops =
      QString::fromUtf8(xdgCurrentDesktop.data(), static_cast<qsizetype>(xdgCurrentDesktop.size())).split(u':');
  return std::any_of(desktops.begin(), desktops.end(),
                     [&](const QString& named) { return named.compare(desktop, Qt::CaseInsensitive) == 0; });
}

}  // namespace

QList<int> panelPictureSides(std::string_view xdgCurrentDesktop, double devicePixelRatio) {
  // Rounds up to a whole scale of at least 1: 1.25 gives 2, while the 1e-6 keeps 2.0000001 at 2
  // instead of 3.
  const int scale = std::max(1, static_cast<int>(std::ceil(devicePixelRatio - 1e-6)));
  if (names(xdgCurrentDesktop, u"GNOME")) return {16 * scale, 32 * scale};
  if (names(xdgCurrentDesktop, u"KDE")) return {22 * scale};
  return {22 * std::max(2, scale)};
}

}  // namespace selenar
