/*
 * Converts the panel choice to and from its stored text and settles it against the desktop's
 * answer.
 */
#include "platform/tray/PanelAppearance.h"

namespace selenar {

PanelAppearance panelAppearanceFromStored(const std::optional<std::string>& stored) {
  // Comparing with storedText keeps reading and writing on one spelling. An empty optional equals
  // no text, so it falls through to automatic.
  if (stored == storedText(PanelAppearance::dark)) return PanelAppearance::dark;
  if (stored == storedText(PanelAppearance::light)) return PanelAppearance::light;
  return PanelAppearance::automatic;
}

std::string_view storedText(PanelAppearance choice) {
  switch (choice) {
    case PanelAppearance::dark: return "dark";
    case PanelAppearance::light: return "light";
    case PanelAppearance::automatic: break;
  }
  return "automatic";
}

bool panelIsDark(PanelAppearance choice, bool desktopSaysDark) {
  switch (choice) {
    case PanelAppearance::dark: return true;
    case PanelAppearance::light: return false;
    case PanelAppearance::automatic: break;
  }
  return desktopSaysDark;
}

}  // namespace selenar
