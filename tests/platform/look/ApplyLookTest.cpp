// The look on the application: the palette at once, the style only once a window is about to be
// drawn, so that a status area nobody opens a window of never loads a style plugin.
#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/look/ApplyLook.h"
#include "platform/look/DesktopLook.h"
#include "platform/look/MenuIndicatorStyle.h"

namespace selenar {
namespace {

constexpr unsigned prefersDark = 1;
constexpr unsigned prefersLight = 2;

bool isTheMatchingStyle(const QStyle* style, bool dark) {
  const QString adwaita = dark ? QStringLiteral("Adwaita-Dark") : QStringLiteral("Adwaita");
  if (QStyleFactory::keys().contains(adwaita, Qt::CaseInsensitive)) {
    return style->name().compare(adwaita, Qt::CaseInsensitive) == 0;
  }
  return dynamic_cast<const MenuIndicatorStyle*>(style) != nullptr;
}

DesktopFacts preferring(unsigned colorScheme) {
  DesktopFacts facts;
  facts.colorScheme = colorScheme;
  return facts;
}

QColor windowColor() { return QApplication::palette().color(QPalette::Window); }

TEST(ApplyLook, ThePaletteComesAtOnceTheStyleWithTheFirstWindowAndChangesAfterThatAtOnce) {
  ASSERT_TRUE(qEnvironmentVariableIsEmpty("QT_STYLE_OVERRIDE"));
  const QStyle* before = QApplication::style();
  QWidget window;  // made before the look, as the status area's menu is
  applyDesktopLook(preferring(prefersDark));
  // The turn of the event loop in which Qt would polish every new widget.
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::style(), before) << "no window has been drawn yet";
  EXPECT_EQ(windowColor(), desktopPalette(true).color(QPalette::Window));

  window.ensurePolished();
  EXPECT_TRUE(isTheMatchingStyle(QApplication::style(), true)) << QApplication::style()->name().toStdString();
  EXPECT_EQ(windowColor(), desktopPalette(true).color(QPalette::Window)) << "the style keeps the desktop's palette";

  applyDesktopLook(preferring(prefersLight));
  EXPECT_TRUE(isTheMatchingStyle(QApplication::style(), false)) << QApplication::style()->name().toStdString();
  EXPECT_EQ(windowColor(), desktopPalette(false).color(QPalette::Window));
}

}  // namespace
}  // namespace selenar
