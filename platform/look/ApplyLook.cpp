/*
 * Turns desktop facts into Qt's application-wide palette, font and icon theme; an empty icon theme
 * or a description that names no font leaves the current one in place.
 */
#include "platform/look/ApplyLook.h"

#include <QGuiApplication>
#include <QIcon>

namespace selenar {

void applyDesktopLook(const DesktopFacts& facts) {
  // Without an application object there is nothing to style.
  if (!QCoreApplication::instance()) return;
  const QPalette palette = desktopPalette(looksDark(facts));
  if (palette != QGuiApplication::palette()) QGuiApplication::setPalette(palette);
  if (const auto font = fontFromDescription(facts.fontName); font && *font != QGuiApplication::font()) {
    QGuiApplication::setFont(*font);
  }
  if (!facts.iconTheme.isEmpty() && facts.iconTheme != QIcon::themeName()) QIcon::setThemeName(facts.iconTheme);
}

}  // namespace selenar
