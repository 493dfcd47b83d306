#pragma once

#include <QStringList>

namespace selenar {

// `selenar-ui xembed-tray --item BUS-NAME`: shows the status item that BUS-NAME exports
// (StatusNotifierItem and its dbusmenu) in the X11 system tray, until that name leaves the bus.
int runXEmbedTray(const QStringList& arguments);

}  // namespace selenar
