#pragma once

#include "platform/look/DesktopLook.h"

namespace selenar {

// Gives the application the palette, the GTK font and the icon theme of `facts`, each only when
// it changed. Widgets' style follows separately (platform/widgetstyle), in the programs that
// draw widgets.
void applyDesktopLook(const DesktopFacts& facts);

}  // namespace selenar
