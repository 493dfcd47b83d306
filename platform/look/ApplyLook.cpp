#include "platform/look/ApplyLook.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QStyle>
#include <QStyleFactory>

#include "platform/look/MenuIndicatorStyle.h"

namespace selenar {

namespace {

// adwaita-qt's styles carry the variant in their name; Fusion takes the palette as it is.
QStyle* matchingStyle(bool dark) {
  if (QStyle* adwaita = QStyleFactory::create(dark ? QStringLiteral("Adwaita-Dark") : QStringLiteral("Adwaita"))) {
    return adwaita;
  }
  return new MenuIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace

void applyDesktopLook(const DesktopFacts& facts) {
  if (!QCoreApplication::instance()) return;
  const bool dark = looksDark(facts);
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    if (qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
      QApplication::setStyle(matchingStyle(dark));
    } else {
      installMenuIndicators();
    }
  }
  // After the style, which would otherwise bring its own standard palette.
  QGuiApplication::setPalette(desktopPalette(dark));
  if (const auto font = fontFromDescription(facts.fontName)) QGuiApplication::setFont(*font);
  if (!facts.iconTheme.isEmpty()) QIcon::setThemeName(facts.iconTheme);
}

}  // namespace selenar
