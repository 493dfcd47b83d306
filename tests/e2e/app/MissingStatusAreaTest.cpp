// A GNOME session without any status area (GNOME Shell without its AppIndicator extension): the
// real program, a private bus and X server, a test notification server, and a tray only where
// a case brings one.
#include <signal.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/TestNotificationServer.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/TestXEmbedTray.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Selenar waits this long for a tray after a user's start.
constexpr auto trayWait = 10s;
// Past the wait, with room for a slow start: no notice has come by then, none will.
constexpr auto wellPastTheWait = 14s;

class WithoutAStatusArea : public ::testing::Test {
 protected:
  void launch(QStringList arguments = {}) {
    AppOptions options;
    options.frozenTime = QStringLiteral("2023-11-22 12:00:00");
    options.arguments = std::move(arguments);
    options.extraEnvironment.insert("XDG_CURRENT_DESKTOP", "GNOME");
    startedAt = Clock::now();
    app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
    ASSERT_TRUE(app->waitForBusName(10s)) << "the process never reached the bus";
  }

  // Whether a notice came before wellPastTheWait after the start.
  bool noticeCameInTheWait() {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(startedAt + wellPastTheWait - Clock::now());
    return happensWithin([&] { return server.callsReceived() > 0; }, std::max(left, 0ms));
  }

  TestSession session;
  TestNotificationServer server{session};
  TestTrayHost host{session};
  std::unique_ptr<AppProcess> app;
  Clock::time_point startedAt;
};

TEST_F(WithoutAStatusArea, AUserStartIsToldOnceAndTheMoonComesWithTheTray) {
  launch();
  ASSERT_TRUE(waitUntil([&] { return server.callsReceived() > 0; }, 20s));
  EXPECT_GE(Clock::now() - startedAt, trayWait - 1s) << "told before the wait was over";
  ASSERT_EQ(server.notifications().size(), 1u);
  const auto& notice = server.notifications().front();
  EXPECT_EQ(notice.applicationName, "Selenar");
  EXPECT_EQ(notice.summary, "Selenar needs AppIndicator");
  for (const char* part : {"gnome-shell-extension-appindicator", "Extensions app",
                           "gnome-extensions enable ubuntu-appindicators@ubuntu.com"}) {
    EXPECT_TRUE(notice.body.contains(QString::fromUtf8(part))) << part;
  }
  EXPECT_TRUE(app->isRunning());

  // The extension turned on: its watcher gets the item, and nothing more is said.
  host.start();
  EXPECT_TRUE(host.waitForItem(10s)) << "the item did not register once a watcher came";
  EXPECT_FALSE(waitUntil([&] { return server.callsReceived() > 1; }, 2s));
}

TEST_F(WithoutAStatusArea, TheStartAtLoginIsNotTold) {
  launch({"--at-login"});
  EXPECT_FALSE(noticeCameInTheWait());
  EXPECT_TRUE(app->isRunning());
  host.start();
  EXPECT_TRUE(host.waitForItem(10s));
}

// A panel of either kind that comes within the wait: nothing is told.
struct LateTray {
  const char* name;
  bool xembed;
};

class ATrayInTime : public WithoutAStatusArea, public ::testing::WithParamInterface<LateTray> {};

TEST_P(ATrayInTime, TellsNothing) {
  launch();
  letTimePass(3s);
  std::unique_ptr<TestXEmbedTray> xembed;
  if (GetParam().xembed) {
    xembed = std::make_unique<TestXEmbedTray>(session.display());
    ASSERT_TRUE(waitUntil([&] { return !xembed->dockRequests().empty(); }));
  } else {
    host.start();
    ASSERT_TRUE(host.waitForItem(5s));
  }
  EXPECT_FALSE(noticeCameInTheWait());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ATrayInTime,
                         ::testing::Values(LateTray{"StatusNotifierWatcher", false}, LateTray{"XEmbed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::e2e
