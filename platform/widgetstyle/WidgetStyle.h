#pragma once

namespace selenar {

class DesktopLookWatch;

// Gives the widgets of the application a style that matches the look `look` keeps: adwaita-qt's
// Adwaita or Adwaita-Dark when it is installed, else Fusion, both with the menu indicators of
// MenuIndicatorStyle; set at once and again when the look turns dark or light. A style the user
// chose with QT_STYLE_OVERRIDE stays, as does the style of a desktop that gives Qt its own look;
// a Fusion among them still gets the indicators. Needs a QApplication.
void followDesktopLookInWidgets(const DesktopLookWatch& look);

}  // namespace selenar
