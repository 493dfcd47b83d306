// The look on an application that draws no widgets: the palette, font and icon theme at once,
// each set again only when it changed.
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>

#include <gtest/gtest.h>

#include "platform/look/ApplyLook.h"
#include "platform/look/DesktopLook.h"

namespace selenar {
namespace {

constexpr unsigned prefersDark = 1;
constexpr unsigned prefersLight = 2;

QColor windowColor() { return QGuiApplication::palette().color(QPalette::Window); }

// Counts the application's palette changes, as every window would be told of them.
class PaletteChanges final : public QObject {
 public:
  PaletteChanges() { QCoreApplication::instance()->installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) ++count;
    return false;
  }
  int count = 0;
};

TEST(ApplyLook, PaletteFontAndIconThemeComeAtOnceAndOnlyAChangeIsSetAgain) {
  DesktopFacts facts;
  facts.colorScheme = prefersDark;
  facts.fontName = QStringLiteral("Cantarell Bold 13");
  facts.iconTheme = QStringLiteral("Adwaita");
  applyDesktopLook(facts);
  EXPECT_EQ(windowColor(), desktopPalette(true).color(QPalette::Window));
  EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("Cantarell"));
  EXPECT_EQ(QGuiApplication::font().pointSize(), 13);
  EXPECT_EQ(QIcon::themeName(), QStringLiteral("Adwaita"));

  // The same facts again change nothing, so no window is told of a new palette.
  PaletteChanges paletteChanges;
  applyDesktopLook(facts);
  EXPECT_EQ(paletteChanges.count, 0);

  facts.colorScheme = prefersLight;
  applyDesktopLook(facts);
  EXPECT_EQ(windowColor(), desktopPalette(false).color(QPalette::Window));
  EXPECT_EQ(paletteChanges.count, 1);
}

}  // namespace
}  // namespace selenar
