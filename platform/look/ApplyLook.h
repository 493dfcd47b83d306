#pragma once

#include "platform/look/DesktopLook.h"

namespace selenar {

// Gives the application the look of `facts`: the palette, the GTK font and icon theme, and on a
// widget application a style to match (adwaita-qt's Adwaita when it is installed, else Fusion,
// both with the menu indicators of MenuIndicatorStyle). A style the user chose with
// QT_STYLE_OVERRIDE stays. Works on whichever Qt application object the process has.
void applyDesktopLook(const DesktopFacts& facts);

}  // namespace selenar
