#include "platform/widgetstyle/WidgetStyle.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

#include "platform/look/DesktopLook.h"
#include "platform/look/DesktopLookWatch.h"
#include "platform/widgetstyle/MenuIndicatorStyle.h"

namespace selenar {

namespace {

// adwaita-qt's styles carry the variant in their name; Fusion takes the palette as it is.
QStyle* matchingStyle(bool dark) {
  if (QStyle* adwaita = QStyleFactory::create(dark ? QStringLiteral("Adwaita-Dark") : QStringLiteral("Adwaita"))) {
    return adwaita;
  }
  return new MenuIndicatorStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

void setMatchingStyle(bool dark) {
  QApplication::setStyle(matchingStyle(dark));
  // After the style, which would otherwise bring its own standard palette.
  QGuiApplication::setPalette(desktopPalette(dark));
}

}  // namespace

void followDesktopLookInWidgets(const DesktopLookWatch& look) {
  if (!look.isActive() || !qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE")) {
    installMenuIndicators();
    return;
  }
  setMatchingStyle(looksDark(look.facts()));
  QObject::connect(&look, &DesktopLookWatch::changed, qApp,
                   [dark = looksDark(look.facts())](const DesktopFacts& facts) mutable {
                     if (looksDark(facts) == dark) return;
                     dark = looksDark(facts);
                     setMatchingStyle(dark);
                   });
}

}  // namespace selenar
