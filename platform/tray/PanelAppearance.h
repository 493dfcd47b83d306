#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selenar {

// The user's word on the panel's colour, stored as "panelAppearance". Automatic leaves it to
// the desktop (DesktopAppearance); dark and light override whatever the desktop says.
enum class PanelAppearance { automatic, dark, light };

inline constexpr std::string_view panelAppearanceKey = "panelAppearance";

// The stored text as a choice: "dark" and "light" exactly; anything else, absent included, is automatic.
PanelAppearance panelAppearanceFromStored(const std::optional<std::string>& stored);
std::string_view storedText(PanelAppearance choice);

// Whether to draw for a dark panel: the user's choice, else what the desktop says.
bool panelIsDark(PanelAppearance choice, bool desktopSaysDark);

}  // namespace selenar
