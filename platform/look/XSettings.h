#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <map>
#include <optional>

struct xcb_connection_t;

namespace selenar {

// The settings an XSETTINGS manager (xfsettingsd, gnome-settings-daemon) publishes for GTK:
// Net/ThemeName, Net/IconThemeName, Gtk/FontName, … Integers come as int, strings as QString,
// colours as QColor.
using XSettings = std::map<QString, QVariant>;

// The _XSETTINGS_SETTINGS property's bytes as settings; nullopt when they are not well formed.
std::optional<XSettings> parseXSettings(const QByteArray& data);

// The window that owns the XSETTINGS selection of `screen`, 0 when no manager runs.
unsigned xsettingsOwner(xcb_connection_t* connection, int screen);
// The settings the manager publishes now; empty without a manager or with unreadable ones.
XSettings readXSettings(xcb_connection_t* connection, unsigned owner);
// The atom of the property that holds them.
unsigned xsettingsPropertyAtom(xcb_connection_t* connection);

}  // namespace selenar
