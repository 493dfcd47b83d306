#pragma once

#include <string_view>

namespace selenar {

// Whether the running desktop shell draws its panel dark whatever the colour scheme. Only
// GNOME Shell is known to: its top bar is black in the light and the dark scheme alike.
// XDG_CURRENT_DESKTOP is a colon-separated list; "GNOME" in it is not enough, since GNOME
// Classic (a light top bar) and GNOME Flashback (gnome-panel, themed) name it too, and other
// desktops copy the variable. The shell itself must also own org.gnome.Shell on the bus.
bool shellDrawsDarkPanel(std::string_view xdgCurrentDesktop, bool gnomeShellOnBus);

}  // namespace selenar
