// Selenar in a desktop with only an X11 system tray: selenar-ui xembed-tray shows the item there,
// for as long as Selenar runs and no StatusNotifierWatcher has the item. The real programs on a
// private bus and X server.
#include <signal.h>

#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/ChildPrograms.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/TestXEmbedTray.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

const QString helperName = "selenar-ui";

class XEmbedTrayHelper : public ::testing::Test {
 protected:
  // Starts Selenar with the X11 tray already there; the helper that docked the icon.
  qint64 launchDocked() {
    AppOptions options;
    options.frozenTime = QStringLiteral("2023-11-22 12:00:00");
    app = std::make_unique<AppProcess>(session, SELENAR_EXECUTABLE, options);
    return dockedHelper();
  }

  // The helper whose window asked the tray to dock, once one did; 0 if none.
  qint64 dockedHelper() {
    qint64 helper = 0;
    waitUntil([&] {
      for (std::uint32_t window : tray->dockRequests()) {
        const qint64 pid = tray->processOf(window);
        if (pid != 0 && pid != lastHelper && runningChildrenNamed(app->pid(), helperName).contains(pid)) helper = pid;
      }
      return helper != 0;
    });
    lastHelper = helper;
    return helper;
  }

  TestSession session;
  TestTrayHost host{session};
  std::unique_ptr<TestXEmbedTray> tray = std::make_unique<TestXEmbedTray>(session.display());
  std::unique_ptr<AppProcess> app;
  qint64 lastHelper = 0;
};

// Whichever way Selenar ends, its helper ends with it.
struct EndCase {
  const char* name;
  int signal;
  bool exitsByItself;
};

class SelenarEnding : public XEmbedTrayHelper, public ::testing::WithParamInterface<EndCase> {};

TEST_P(SelenarEnding, EndsTheHelper) {
  const qint64 helper = launchDocked();
  ASSERT_NE(helper, 0) << "no selenar-ui docked the icon";
  app->sendSignal(GetParam().signal);
  const auto exit = app->waitForExit(10s);
  ASSERT_TRUE(exit);
  if (GetParam().exitsByItself) {
    EXPECT_EQ(exit->status, QProcess::NormalExit);
    EXPECT_EQ(exit->code, 0);
  }
  EXPECT_TRUE(waitUntil([&] { return !processRuns(helper); })) << "selenar-ui outlived Selenar";
}

INSTANTIATE_TEST_SUITE_P(Ways, SelenarEnding,
                         ::testing::Values(EndCase{"Quits", SIGTERM, true}, EndCase{"IsKilled", SIGKILL, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(XEmbedTrayHelper, AWatcherThatComesLaterTakesTheItemAndEndsTheHelper) {
  const qint64 helper = launchDocked();
  ASSERT_NE(helper, 0);
  host.start();
  ASSERT_TRUE(host.waitForItem(10s)) << "the item did not register with the watcher";
  EXPECT_TRUE(waitUntil([&] { return !processRuns(helper); })) << "the X11 tray still shows a second icon";
  EXPECT_TRUE(app->isRunning());
  EXPECT_TRUE(runningChildrenNamed(app->pid(), helperName).isEmpty());
}

TEST_F(XEmbedTrayHelper, AHelperThatEndedStartsAgainWhenATrayNextAppears) {
  const qint64 helper = launchDocked();
  ASSERT_NE(helper, 0);
  ::kill(static_cast<pid_t>(helper), SIGKILL);
  ASSERT_TRUE(waitUntil([&] { return !processRuns(helper); }));
  // Not again at once: what ended it might end the next one as well.
  EXPECT_FALSE(happensWithin([&] { return !runningChildrenNamed(app->pid(), helperName).isEmpty(); }, 1s));
  EXPECT_TRUE(app->isRunning());

  tray = std::make_unique<TestXEmbedTray>(session.display());
  EXPECT_NE(dockedHelper(), 0) << "no new selenar-ui docked in the tray that came";
}

// selenar-ui xembed-tray run by hand: what is wrong with its arguments is said, status 2; an
// item that is not on the bus, status 1.
struct ArgumentsCase {
  const char* name;
  QStringList arguments;
  int status;
};

class HelperArguments : public ::testing::TestWithParam<ArgumentsCase> {};

TEST_P(HelperArguments, AreRefusedWithAReason) {
  TestSession session;
  QProcess helper;
  helper.setProcessEnvironment(session.environment());
  helper.start(SELENAR_UI_EXECUTABLE, QStringList{"xembed-tray"} + GetParam().arguments);
  ASSERT_TRUE(helper.waitForFinished(scaledMilliseconds(20s)));
  EXPECT_EQ(helper.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(helper.exitCode(), GetParam().status);
  const QString complaint = QString::fromLocal8Bit(helper.readAllStandardError());
  EXPECT_TRUE(complaint.startsWith("selenar-ui: ")) << complaint.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, HelperArguments,
                         ::testing::Values(ArgumentsCase{"NoItem", {}, 2},
                                           ArgumentsCase{"ItemWithoutName", {"--item"}, 2},
                                           ArgumentsCase{"NotABusName", {"--item", "not a name"}, 2},
                                           ArgumentsCase{"MoreArguments", {"--item", ":1.5", "--verbose"}, 2},
                                           ArgumentsCase{"NotOnTheBus", {"--item", ":1.999"}, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::e2e
