// The widgets' style follows the desktop's look in selenar-ui: set at once, turned with the
// look, and left alone where the user or the desktop chose one.
#include <QApplication>
#include <QDBusConnection>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "platform/look/DesktopLook.h"
#include "platform/look/DesktopLookWatch.h"
#include "platform/widgetstyle/MenuIndicatorStyle.h"
#include "platform/widgetstyle/WidgetStyle.h"

namespace selenar {
namespace {

// Which style is right depends on the machine: with an Adwaita style installed its name must match
// the look, otherwise a MenuIndicatorStyle is expected for light and dark alike. Names are
// compared without regard to case.
bool isTheMatchingStyle(const QStyle* style, bool dark) {
  const QString adwaita = dark ? QStringLiteral("Adwaita-Dark") : QStringLiteral("Adwaita");
  if (QStyleFactory::keys().contains(adwaita, Qt::CaseInsensitive)) {
    return style->name().compare(adwaita, Qt::CaseInsensitive) == 0;
  }
  return dynamic_cast<const MenuIndicatorStyle*>(style) != nullptr;
}

// The process's environment for one case, put back afterwards.
class Environment {
 public:
  void set(const char* name, const char* value) {
    // Saved before the change. The flag is needed because qgetenv() returns an empty array both
    // for an unset variable and for an empty one.
    saved_.emplace_back(name, qgetenv(name), qEnvironmentVariableIsSet(name));
    // A null value removes the variable.
    if (value) {
      qputenv(name, value);
    } else {
      qunsetenv(name);
    }
  }
  ~Environment() {
    // Goes backwards because a name can be set twice in one case: XDG_CURRENT_DESKTOP becomes XFCE
    // in SetUp and then KDE in a test. Undone in reverse, the value from before the case is
    // written last; forwards, XFCE would remain.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (std::get<2>(*it)) {
        qputenv(std::get<0>(*it), std::get<1>(*it));
      } else {
        qunsetenv(std::get<0>(*it));
      }
    }
  }

 private:
  // Holds the name's pointer and not a copy, so names must outlive this object, as string literals
  // do.
  std::vector<std::tuple<const char*, QByteArray, bool>> saved_;
};

class WidgetStyle : public ::testing::Test {
 protected:
  void SetUp() override {
    // No portal answers here: the look comes from the environment alone.
    environment.set("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    environment.set("XDG_CURRENT_DESKTOP", "XFCE");
    environment.set("QT_QPA_PLATFORMTHEME", nullptr);
    environment.set("QT_STYLE_OVERRIDE", nullptr);
    // A starting style that differs from each one the tests expect to be set, so a change and the
    // lack of one can both be seen.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Windows")));
  }
  // Lives in the fixture, so the variables are put back only after the objects local to the test
  // are gone.
  Environment environment;
};

TEST_F(WidgetStyle, MatchesTheLookAtOnceAndTurnsWithIt) {
  // Set before the watch is built, which takes its first look from the environment.
  environment.set("GTK_THEME", "Adwaita:dark");
  PortalSettings portal(QDBusConnection::sessionBus());
  DesktopLookWatch look(portal);
  ASSERT_TRUE(look.isActive());
  followDesktopLookInWidgets(look);
  EXPECT_TRUE(isTheMatchingStyle(QApplication::style(), true)) << QApplication::style()->name().toStdString();
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopPalette(true).color(QPalette::Window))
      << "the style keeps the desktop's palette";

  DesktopFacts light;
  light.colorScheme = 2;  // the portal's "prefer light"
  // Emitted by hand, since no portal is there to report a change.
  emit look.changed(light);
  EXPECT_TRUE(isTheMatchingStyle(QApplication::style(), false)) << QApplication::style()->name().toStdString();
  EXPECT_EQ(QApplication::palette().color(QPalette::Window), desktopPalette(false).color(QPalette::Window));

  // A change that keeps the look light makes no new style.
  const QStyle* lightStyle = QApplication::style();
  light.fontName = QStringLiteral("Cantarell 12");
  emit look.changed(light);
  // Compares addresses: a new style of the same kind would still be a failure.
  EXPECT_EQ(QApplication::style(), lightStyle);
}

TEST_F(WidgetStyle, AStyleTheUserChoseStaysAndAFusionGetsTheIndicators) {
  environment.set("GTK_THEME", "Adwaita:dark");
  environment.set("QT_STYLE_OVERRIDE", "Fusion");
  // The variable alone does not restyle an application that is already running, so the test also
  // sets the style it names.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  PortalSettings portal(QDBusConnection::sessionBus());
  DesktopLookWatch look(portal);
  followDesktopLookInWidgets(look);
  const auto* indicators = dynamic_cast<const MenuIndicatorStyle*>(QApplication::style());
  ASSERT_NE(indicators, nullptr);
  // The wrapper adds the indicators, and the style beneath it must still be the chosen one.
  EXPECT_EQ(indicators->baseStyle()->name().compare(QStringLiteral("fusion"), Qt::CaseInsensitive), 0)
      << "the user's Fusion, not the desktop's Adwaita";
}

TEST_F(WidgetStyle, ADesktopThatGivesQtItsLookKeepsItsStyle) {
  environment.set("XDG_CURRENT_DESKTOP", "KDE");
  PortalSettings portal(QDBusConnection::sessionBus());
  DesktopLookWatch look(portal);
  ASSERT_FALSE(look.isActive());
  followDesktopLookInWidgets(look);
  // Still the style from SetUp: with an inactive watch the call must change nothing.
  EXPECT_EQ(QApplication::style()->name().compare(QStringLiteral("windows"), Qt::CaseInsensitive), 0);
}

}  // namespace
}  // namespace selenar
