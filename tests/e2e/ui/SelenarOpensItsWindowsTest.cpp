// The status-area program showing its windows through selenar-ui, end to end: chosen from the
// menu over the bus, as a panel does, seen on the session's X server.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/MappedWindows.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

constexpr std::uint32_t keyReturn = 0xff0d;

class SelenarOpensItsWindows : public ::testing::Test {
 protected:
  StatusItemReader launch() {
    host.start();
    app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE);
    const auto item = host.waitForItem(10s);
    if (!item) throw std::runtime_error("the status item did not register");
    return StatusItemReader(bus, item->service, item->path);
  }

  // The menu entry titled `label`, once the menu has it.
  static std::optional<int> entry(const StatusItemReader& item, const QString& label) {
    std::optional<int> id;
    waitUntil([&] {
      if (const auto menu = item.menu()) {
        for (const auto& child : menu->children) {
          if (child.label() == label) id = child.id;
        }
      }
      return id.has_value();
    });
    return id;
  }

  std::vector<MappedWindow> windowsTitled(const QString& title) const {
    return mappedWindowsTitled(session.display(), title);
  }

  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("test");
  std::unique_ptr<AppProcess> app;
};

TEST_F(SelenarOpensItsWindows, OneAboutWindowThatGoesWithSelenar) {
  const auto item = launch();
  const auto about = entry(item, "About Selenar");
  ASSERT_TRUE(about);
  ASSERT_TRUE(item.click(*about));
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("About Selenar").size() == 1; }));

  ASSERT_TRUE(item.click(*about));
  ASSERT_TRUE(item.menu()) << "Selenar has handled the second click";
  EXPECT_FALSE(waitUntil([&] { return windowsTitled("About Selenar").size() > 1; }, 1s)) << "never a second one";

  const auto quit = entry(item, "Quit Selenar");
  ASSERT_TRUE(quit);
  ASSERT_TRUE(item.click(*quit));
  const auto exit = app->waitForExit(scaledTimeout(10s));
  ASSERT_TRUE(exit);
  EXPECT_EQ(exit->code, 0);
  EXPECT_TRUE(waitUntil([&] { return windowsTitled("About Selenar").empty(); })) << "the About window went with it";
}

// An alert blocks nothing of the menu meanwhile, and its answer reaches Selenar.
TEST_F(SelenarOpensItsWindows, AnAlertIsAnsweredInItsWindow) {
  const auto item = launch();
  const auto check = entry(item, QString::fromUtf8("Check for Updates\u2026"));
  ASSERT_TRUE(check);
  // The session's update address is plain http: the check fails and says so.
  ASSERT_TRUE(item.click(*check));
  std::vector<MappedWindow> alert;
  ASSERT_TRUE(waitUntil([&] { return !(alert = windowsTitled("Selenar")).empty(); }));
  ASSERT_EQ(alert.size(), 1u);
  EXPECT_TRUE(item.menu()) << "the menu is served while the alert is open";

  pressKey(session.display(), alert.front().id, keyReturn);
  EXPECT_TRUE(waitUntil([&] { return windowsTitled("Selenar").empty(); }));
  EXPECT_TRUE(app->isRunning());
  // Answered: the next check shows its alert again.
  ASSERT_TRUE(item.click(*check));
  EXPECT_TRUE(waitUntil([&] { return windowsTitled("Selenar").size() == 1; }));
}

}  // namespace
}  // namespace selenar::e2e
