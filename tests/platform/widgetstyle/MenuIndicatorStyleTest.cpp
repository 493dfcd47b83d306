// The menu's radio and check items drawn by the real QMenu, light and dark: every item shows its
// indicator, chosen or not.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "platform/look/DesktopLook.h"
#include "platform/widgetstyle/MenuIndicatorStyle.h"

namespace selenar {
namespace {

// How far the lightest or darkest pixel of the item's indicator column strays from the menu's
// background, in lightness.
int indicatorContrast(const QImage& menu, const QRect& item, const QColor& background) {
  int most = 0;
  // The column is a little wider than the item is high: an item 20 high at the left edge is
  // searched from x = 1 to 25.
  const int columnEnd = item.left() + item.height() + 6;
  // Skipping the outermost rows keeps a neighbouring item's pixels out of the measurement.
  for (int y = item.top() + 2; y < item.bottom() - 1; ++y) {
    for (int x = item.left() + 1; x < columnEnd; ++x) {
      most = std::max(most, std::abs(QColor(menu.pixel(x, y)).lightness() - background.lightness()));
    }
  }
  return most;
}

TEST(MenuIndicators, RadioAndCheckItemsShowTheirIndicatorInEveryState) {
  // Palette and style belong to the whole application, so both are set again at the end for the
  // tests that follow.
  const QPalette previous = QApplication::palette();
  QApplication::setStyle(new MenuIndicatorStyle(QStyleFactory::create("Fusion")));
  for (const bool dark : {false, true}) {
    SCOPED_TRACE(dark ? "dark" : "light");
    // Set before the menu is made, so that the menu is drawn in these colors.
    QApplication::setPalette(desktopPalette(dark));
    QMenu menu;
    QAction* checked = menu.addAction("Highlight Upcoming Full Moon");
    checked->setCheckable(true);
    checked->setChecked(true);
    QAction* unchecked = menu.addAction("Notify Me of Full and New Moons");
    unchecked->setCheckable(true);
    // Declared after the menu and without a parent, so it is destroyed first, while its actions
    // still exist.
    QActionGroup group(nullptr);
    group.setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    std::vector<QAction*> radios;
    for (const char* title : {"Panel Color: Automatic", "Panel Color: Dark", "Panel Color: Light"}) {
      QAction* radio = menu.addAction(title);
      radio->setCheckable(true);
      group.addAction(radio);
      radios.push_back(radio);
    }
    radios[0]->setChecked(true);
    QAction* plain = menu.addAction("About Selenar");
    // Gives the menu its full size without showing it, so the grabbed image holds all the items.
    menu.adjustSize();
    const QImage image = menu.grab().toImage();
    const QColor background = menu.palette().color(QPalette::Window);
    for (QAction* action : {checked, unchecked, radios[0], radios[1], radios[2]}) {
      EXPECT_GT(indicatorContrast(image, menu.actionGeometry(action), background), 80)
          << action->text().toStdString() << (action->isChecked() ? " (chosen)" : " (not chosen)");
    }
    // This also proves that the column holds no label text, which could otherwise pass for an
    // indicator above.
    EXPECT_LT(indicatorContrast(image, menu.actionGeometry(plain), background), 20) << "a plain item has none";
  }
  QApplication::setPalette(previous);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
}

}  // namespace
}  // namespace selenar
