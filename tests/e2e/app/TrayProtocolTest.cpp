// The status item and its menu as a panel drives them over the bus: the real program on a
// private bus, with the test tray host as the panel.
#include <QDBusMessage>
#include <QDBusVariant>
#include <QElapsedTimer>
#include <QImage>
#include <QSettings>

#include <gtest/gtest.h>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

// Nothing due within a day: the menu has its fifteen entries, the event line hidden.
const QString waxingGibbous = "2023-11-22 12:00:00";
constexpr int settingsEntry = 10;

class TrayProtocol : public ::testing::Test {
 protected:
  void SetUp() override {
    host.start();
    AppOptions options;
    options.frozenTime = waxingGibbous;
    app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
    const auto registered = host.waitForItem(10s);
    ASSERT_TRUE(registered) << "the status item did not register";
    item = std::make_unique<StatusItemReader>(bus, registered->service, registered->path);
    ASSERT_TRUE(waitUntil([&] {
      menu = item->menu();
      return menu && menu->children.size() == 15 && !menu->children[2].label().isEmpty();
    }));
  }

  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("panel");
  std::unique_ptr<AppProcess> app;
  std::unique_ptr<StatusItemReader> item;
  std::optional<MenuNode> menu;
};

TEST_F(TrayProtocol, RegistersUnderTheProtocolsNameForItsProcess) {
  const auto registered = host.items().first();
  EXPECT_EQ(registered.service, QString("org.kde.StatusNotifierItem-%1-1").arg(app->pid()));
  EXPECT_EQ(registered.path, "/StatusNotifierItem");
}

// A toggle chosen in the panel's menu stores the setting, and the panel hears of the new check
// mark from the menu's own signal, without reading the layout again.
TEST_F(TrayProtocol, AToggleClickedOverTheBusStoresTheSettingAndIsAnnounced) {
  MenuSignals menuSignals(bus, host.items().first().service, "/MenuBar");
  const MenuNode& southern = menu->children[settingsEntry].children[2];
  ASSERT_EQ(southern.label(), "Show the Moon as Seen from the Southern Hemisphere");
  ASSERT_EQ(southern.toggleState(), 0);
  letTimePass(20ms);  // the match rules reach the bus

  ASSERT_TRUE(item->click(southern.id));
  ASSERT_TRUE(waitUntil([&] {
    for (const auto& update : menuSignals.propertiesUpdates()) {
      for (const auto& entry : update.updated) {
        if (entry.id == southern.id && entry.toggleState() == 1) return true;
      }
    }
    return false;
  })) << "no ItemsPropertiesUpdated with the new check mark";
  QSettings stored(session.configHome() + "/Selenar/Selenar.conf", QSettings::IniFormat);
  EXPECT_EQ(stored.value("southernHemisphere"), QVariant(true));
  for (const auto& update : menuSignals.propertiesUpdates()) {
    for (const auto& entry : update.updated) {
      EXPECT_FALSE(entry.properties.contains("label") && entry.id == southern.id) << "only what changed is sent";
    }
  }
  EXPECT_TRUE(menuSignals.layoutRevisions().isEmpty()) << "a check mark is no change of the layout";
}

TEST_F(TrayProtocol, AnUnknownIdIsAnsweredWithAnErrorAtOnce) {
  QElapsedTimer clock;
  clock.start();
  const QDBusMessage reply = item->callMenu("GetProperty", {4242, QString("label")}, 1s);
  EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
  EXPECT_NE(reply.errorName(), "org.freedesktop.DBus.Error.NoReply") << "no answer within a second";
  EXPECT_LT(clock.elapsed(), 1000);
}

// What Plasma does when the user first opens Settings ▸: AboutToShow, then the submenu's layout
// one level deep. The entries are all there the first time, and nothing asks to be read again.
TEST_F(TrayProtocol, ASubmenuOpenedTheFirstTimeHasItsEntries) {
  const int settings = menu->children[settingsEntry].id;
  const QDBusMessage shown = item->callMenu("AboutToShow", {settings});
  ASSERT_EQ(shown.type(), QDBusMessage::ReplyMessage) << shown.errorMessage().toStdString();
  EXPECT_EQ(shown.arguments().at(0).toBool(), false);
  const auto layout = item->layout(settings, 1, {"type", "label", "toggle-type", "toggle-state"});
  ASSERT_TRUE(layout);
  ASSERT_EQ(layout->root.children.size(), 8);
  EXPECT_EQ(layout->root.children[0].label(), "Highlight Upcoming Full Moon");
  EXPECT_TRUE(layout->root.children[4].isSeparator());
  EXPECT_EQ(layout->root.children[7].toggleType(), "radio");
  EXPECT_FALSE(layout->root.children[0].properties.contains("enabled")) << "only the properties asked for";
  EXPECT_EQ(layout->revision, item->layout(0, -1)->revision);
}

// A panel that restarts comes back with a new watcher: the item registers with it again, and
// the program keeps running.
TEST_F(TrayProtocol, AWatcherRestartRegistersTheItemAgain) {
  ASSERT_EQ(host.registrations(), 1);
  host.stop();
  ASSERT_TRUE(waitUntil([&] { return app->isRunning(); }));
  host.start();
  ASSERT_TRUE(waitUntil([&] { return host.registrations() == 2; })) << "the item did not register with the new watcher";
  EXPECT_TRUE(app->isRunning());
  EXPECT_EQ(item->property("ItemIsMenu").toBool(), true);
}

// The session bus going away is the end of the session: the program ends as Quit ends it.
TEST_F(TrayProtocol, TheSessionBusGoingAwayEndsTheProgramWithStatusZero) {
  item.reset();
  host.stop();
  session.stopBus();
  const auto exit = app->waitForExit(10s);
  ASSERT_TRUE(exit) << "the program outlived its session bus";
  EXPECT_EQ(exit->status, QProcess::NormalExit);
  EXPECT_EQ(exit->code, 0);
}

// The panel of each desktop gets the pictures it draws, and no others.
struct PictureCase {
  const char* name;
  const char* desktop;
  QList<int> sides;
};

class PanelPictures : public ::testing::TestWithParam<PictureCase> {
 protected:
  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("panel");
};

TEST_P(PanelPictures, AreTheSizesItsPanelDraws) {
  host.start();
  AppOptions options;
  options.frozenTime = waxingGibbous;
  options.extraEnvironment.insert("XDG_CURRENT_DESKTOP", GetParam().desktop);
  AppProcess app(session, SELENAR_EXECUTABLE, options);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered);
  const StatusItemReader item(bus, registered->service, registered->path);
  QList<QImage> pictures;
  ASSERT_TRUE(waitUntil([&] {
    pictures = item.iconPixmaps();
    return !pictures.isEmpty();
  }));
  QList<int> sides;
  for (const QImage& picture : pictures) {
    EXPECT_EQ(picture.width(), picture.height());
    sides << picture.width();
  }
  EXPECT_EQ(sides, GetParam().sides);
}

INSTANTIATE_TEST_SUITE_P(Desktops, PanelPictures,
                         ::testing::Values(PictureCase{"Gnome", "GNOME", {16, 32}}, PictureCase{"Plasma", "KDE", {22}},
                                           PictureCase{"Xfce", "XFCE", {44}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::e2e
