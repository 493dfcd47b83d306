// The platform pieces of the menu-bar application that need no bus or tray: the About dialog,
// the termination signals, the palette side of the appearance, the menu entries, and the
// status item with no tray at all.
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

#include "platform/AboutPanel.h"
#include "platform/Appearance.h"
#include "platform/Menu.h"
#include "platform/TerminationSignals.h"
#include "platform/TrayStatusItem.h"
#include "tests/app/Fakes.h"

namespace selenar::testing {
namespace {

BundleInfo bundle(std::optional<std::string> shortVersion, std::optional<std::string> version) {
  BundleInfo info;
  info.path = "/nowhere/Selenar.app";
  info.name = "Selenar";
  info.shortVersion = std::move(shortVersion);
  info.version = std::move(version);
  return info;
}

TEST(AboutDialogTest, VersionTextFollowsTheBundle) {
  struct Case {
    std::optional<BundleInfo> bundle;
    QString text;
  };
  const std::vector<Case> cases = {
      {std::nullopt, "Version 0"},
      {bundle("1.2", "42"), "Version 1.2 (42)"},
      {bundle("1.2", "1.2"), "Version 1.2"},
      {bundle("1.2", std::nullopt), "Version 1.2"},
      {bundle(std::nullopt, std::nullopt), "Version 0"},
  };
  for (const auto& c : cases) EXPECT_EQ(AboutDialog::versionText(c.bundle), c.text);
  EXPECT_EQ(AboutDialog::displayName(std::nullopt), "Selenar");
}

TEST(AboutDialogTest, ShowsNameVersionIconAndTheCreditInElevenPointSystemFont) {
  RecordingApplication application;
  AboutDialog about(application, bundle("1.4", "7"));
  EXPECT_EQ(about.dialog(), nullptr);
  about.show("The moon in your menu bar.");
  EXPECT_EQ(application.activations, 1) << "activated before it shows";
  QDialog* dialog = about.dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->findChild<QLabel*>("name")->text(), "Selenar");
  EXPECT_EQ(dialog->findChild<QLabel*>("version")->text(), "Version 1.4 (7)");
  EXPECT_FALSE(dialog->findChild<QLabel*>("icon")->pixmap().isNull());
  const auto* credits = dialog->findChild<QLabel*>("credits");
  EXPECT_EQ(credits->text(), "The moon in your menu bar.");
  EXPECT_EQ(credits->font().pointSizeF(), 11.0);
  EXPECT_EQ(credits->font().family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());

  // Shown again: the same dialog comes to the front, not a second one.
  dialog->hide();
  about.show("The moon in your menu bar.");
  EXPECT_EQ(about.dialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(application.activations, 2);
  EXPECT_EQ(dialog->findChildren<QLabel*>().size(), 4);
}

TEST(AboutDialogTest, IconComesFromTheBundlesResourcesElseTheDrawnMoon) {
  QTemporaryDir folder;
  auto info = bundle("1.0", "1");
  info.path = folder.filePath("Selenar.app").toStdString();
  const auto drawn = AboutDialog::icon(info).pixmap(QSize(32, 32)).toImage();
  EXPECT_FALSE(drawn.isNull()) << "no icon in the bundle: the drawn Moon";

  QDir().mkpath(folder.filePath("Selenar.app/Contents/Resources"));
  QFile svg(folder.filePath("Selenar.app/Contents/Resources/Selenar.svg"));
  ASSERT_TRUE(svg.open(QIODevice::WriteOnly));
  svg.write(R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32"><rect width="32" height="32" fill="#ff0000"/></svg>)");
  svg.close();
  const auto fromBundle = AboutDialog::icon(info).pixmap(QSize(32, 32)).toImage();
  ASSERT_FALSE(fromBundle.isNull());
  EXPECT_EQ(fromBundle.pixelColor(16, 16), QColor(Qt::red)) << "the bundle's own icon";
}

class TerminationSignalsTest : public ::testing::TestWithParam<int> {};

TEST_P(TerminationSignalsTest, ArriveInTheEventLoopInsteadOfEndingTheProcess) {
  TerminationSignals termination;
  QSignalSpy received(&termination, &TerminationSignals::received);
  ASSERT_EQ(::raise(GetParam()), 0);
  ASSERT_TRUE(received.wait(5000));
  EXPECT_EQ(received.first().first().toInt(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignalsTest, ::testing::Values(SIGTERM, SIGINT));

TEST(DesktopAppearanceTest, WithoutAPortalThePaletteDecidesAndItsChangesCount) {
  const QPalette original = QApplication::palette();
  DesktopAppearance appearance;
  QSignalSpy changed(&appearance, &Appearance::changed);

  QPalette light = original;
  light.setColor(QPalette::Window, QColor(240, 240, 240));
  QApplication::setPalette(light);
  EXPECT_FALSE(appearance.isDark());

  changed.clear();
  QPalette dark = original;
  dark.setColor(QPalette::Window, QColor(30, 30, 34));
  QApplication::setPalette(dark);
  EXPECT_TRUE(appearance.isDark());
  EXPECT_GE(changed.size(), 1) << "a palette change is an appearance change";

  QApplication::setPalette(original);
}

TEST(MenuItemTest, KeepsTitleStateAndVisibilityAndCallsItsActionWhileTheReceiverLives) {
  MenuItem item("Launch at Login");
  EXPECT_FALSE(item.qAction()->isCheckable());
  item.setChecked(true);
  EXPECT_TRUE(item.isChecked());
  item.setHidden(true);
  EXPECT_TRUE(item.isHidden());

  int calls = 0;
  {
    QObject receiver;
    item.setAction(&receiver, [&] { ++calls; });
    item.qAction()->trigger();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(item.isChecked()) << "only the owner sets the check mark";
  }
  item.qAction()->trigger();
  EXPECT_EQ(calls, 1) << "nothing once the receiver is gone";
}

TEST(MenuTest, OwnsItsSeparatorsAndSubmenusButNotTheCallersItems) {
  MenuItem kept("Phase");
  {
    Menu menu;
    menu.append(kept);
    menu.appendSeparator();
    auto submenu = std::make_unique<Menu>();
    submenu->appendNew("Inner");
    menu.appendSubmenu("Settings", std::move(submenu));
    const auto actions = menu.qMenu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0], kept.qAction());
    EXPECT_TRUE(actions[1]->isSeparator());
    ASSERT_NE(actions[2]->menu(), nullptr);
    EXPECT_EQ(actions[2]->menu()->actions().at(0)->text(), "Inner");
  }
  kept.setTitle("still here");
  EXPECT_EQ(kept.title(), "still here");
}

TEST(TrayStatusItemTest, WithoutAnyTrayHasNoButtonAndKeepsItsMenu) {
  TrayStatusItem item;
  EXPECT_FALSE(item.hasButton());
  auto menu = std::make_unique<Menu>();
  menu->appendNew("Quit Selenar");
  item.setMenu(std::move(menu));
  item.setImage(QIcon());
  item.setToolTip("Full Moon");
  EXPECT_FALSE(item.hasButton());
}

}  // namespace
}  // namespace selenar::testing
