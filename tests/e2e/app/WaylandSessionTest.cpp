// The menu-bar application as a native Wayland client: Qt's Wayland platform in a headless
// weston, no X11 display at all, the tray host on the private bus.
#include <QRegularExpression>

#include <gtest/gtest.h>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/TestWaylandCompositor.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

qsizetype countMatching(const QStringList& requests, const QString& pattern) {
  const QRegularExpression expression(pattern);
  return std::count_if(requests.begin(), requests.end(),
                       [&](const QString& r) { return expression.match(r).hasMatch(); });
}

// A window a tiling compositor floats: a toplevel whose least and greatest size are one size.
bool hasFixedSizeToplevel(const QStringList& requests) {
  const QRegularExpression size(R"(^(xdg_toplevel@\d+)\.set_(min|max)_size\((\d+), (\d+)\))");
  QMap<QString, QString> least, greatest;
  for (const QString& request : requests) {
    const auto match = size.match(request);
    if (!match.hasMatch() || match.captured(3) == "0") continue;
    (match.captured(2) == "min" ? least : greatest)[match.captured(1)] = match.captured(3) + "x" + match.captured(4);
  }
  for (auto it = least.cbegin(); it != least.cend(); ++it) {
    if (greatest.value(it.key()) == it.value()) return true;
  }
  return false;
}

class WaylandSession : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(westonAvailable()) << "weston is missing: scripts/install-deps installs it";
    try {
      compositor = std::make_unique<TestWaylandCompositor>(session);
    } catch (const std::exception& error) {
      GTEST_SKIP() << "the headless Wayland compositor cannot start on this machine: " << error.what();
    }
  }

  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("test");
  std::unique_ptr<TestWaylandCompositor> compositor;
  std::unique_ptr<AppProcess> app;
};

TEST_F(WaylandSession, ItemMenuAlertAndQuitWithoutAnyX11Display) {
  host.start();
  AppOptions options;
  options.frozenTime = "2023-11-22 12:00:00";
  compositor->addTo(options);
  app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
  const auto registered = host.waitForItem(10s);
  ASSERT_TRUE(registered) << "the status item did not register from the Wayland client";
  StatusItemReader item(bus, registered->service, registered->path);
  std::optional<MenuNode> menu;
  ASSERT_TRUE(waitUntil([&] {
    menu = item.menu();
    return menu && menu->children.size() == 15 && !menu->children[2].label().isEmpty();
  })) << "the menu is exported";
  EXPECT_FALSE(item.largestIcon().isNull());

  // A left click sent as Activate: answered that the item is a menu, which the panel draws;
  // Selenar opens no surface.
  const QString windows = R"(\.get_(toplevel|popup)\()";
  const qsizetype windowsBefore = countMatching(compositor->requests(), windows);
  ASSERT_FALSE(item.activate(500, 10));
  ASSERT_TRUE(item.menu().has_value());
  EXPECT_FALSE(waitUntil([&] { return countMatching(compositor->requests(), windows) > windowsBefore; }, 1s))
      << "a click opened a window of Selenar's own";

  // The session's manifest address is a closed port: Check for Updates ends in a real alert.
  ASSERT_EQ(menu->children[11].label(), QString::fromUtf8("Check for Updates\u2026"));
  ASSERT_TRUE(item.click(menu->children[11].id));
  EXPECT_TRUE(waitUntil([&] { return hasFixedSizeToplevel(compositor->requests()); }, 20s))
      << "the alert is a dialog of one fixed size, which tiling compositors float";
  EXPECT_EQ(countMatching(compositor->requests(), R"(^xdg_toplevel@\d+\.set_(fullscreen|maximized)\()"), 0);

  // Quit from the panel's menu while the alert is open.
  ASSERT_TRUE(item.click(menu->children[14].id));
  const auto exit = app->waitForExit(10s);
  ASSERT_TRUE(exit) << "Quit did not end the process";
  EXPECT_EQ(exit->status, QProcess::NormalExit);
  EXPECT_EQ(exit->code, 0);
}

}  // namespace
}  // namespace selenar::e2e
