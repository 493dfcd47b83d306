#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

#include <optional>
#include <string_view>

namespace selenar {

// What the desktop says about its look, from the desktop portal and XSETTINGS (or GTK_THEME).
struct DesktopFacts {
  std::optional<unsigned> colorScheme;  // the portal's color-scheme: 0 no preference, 1 dark, 2 light
  QString gtkTheme;                     // "Adwaita", "Greybird-dark", or GTK_THEME's "Adwaita:dark"
  QString iconTheme;                    // "Adwaita", "elementary-xfce-dark", …
  QString fontName;                     // as GTK writes it: "Cantarell 11", "Noto Sans Bold 10"

  friend bool operator==(const DesktopFacts&, const DesktopFacts&) = default;
};

// Whether a GTK theme is a dark one, by its name: a "dark" part ("Adwaita-dark", "Arc-Dark",
// "Greybird-dark-accessibility", GTK_THEME's "Adwaita:dark") or an inverse high contrast.
bool gtkThemeIsDark(const QString& name);

// Dark when the desktop prefers dark, or says nothing either way and its GTK theme is dark.
bool looksDark(const DesktopFacts& facts);

// The colours GTK's own Adwaita theme draws its windows, buttons, entries and selections with.
QPalette desktopPalette(bool dark);

// A GTK font description ("Family [style words] size") as a QFont; nullopt when it names none.
std::optional<QFont> fontFromDescription(const QString& description);

// Whether Selenar gives its windows the desktop's look itself. Not on desktops whose own Qt
// integration does it (KDE Plasma, LXQt), and never when the user chose a Qt platform theme
// (QT_QPA_PLATFORMTHEME): then that theme decides.
bool appliesOwnLook(std::string_view xdgCurrentDesktop, std::string_view chosenPlatformTheme);

}  // namespace selenar
