// The check nobody asked for: 30 seconds after launch, silent unless it finds a newer version.
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include "tests/e2e/update/UpdateSession.h"

namespace selenar::e2e {
namespace {

TEST(UpdateEndToEnd, ScheduledCheckOffersTheNewVersionHalfAMinuteAfterLaunch) {
  SKIP_WITHOUT_PRIVATE_MOUNTS();
  ScenarioLine line("scheduled check, no click");
  UpdateSession s;
  s.publish("Selenar-" SELENAR_UPDATE_VERSION ".zip");
  // Nobody answers: an offer gets its last button, "Later".
  s.alerts.answer({});

  QElapsedTimer sinceLaunch;
  sinceLaunch.start();
  auto a = s.start();

  const auto item = s.waitForItemOf(a.pid());
  ASSERT_TRUE(item);
  // The application has no option to make the check come sooner, so the test waits for it.
  const auto offer = s.alerts.waitForAlert(0, 90s);
  ASSERT_TRUE(offer) << "no offer within 90 s of launch";
  const auto waited = std::chrono::milliseconds(sinceLaunch.elapsed());
  // Launch comes after exec, so the check can only be later than 30 s from here, never earlier.
  EXPECT_GE(waited, 30s) << "the first check came before 30 s";
  EXPECT_EQ(offer->message, "Selenar " SELENAR_UPDATE_VERSION " is available");
  EXPECT_EQ(offer->buttons, (QStringList{"Install and Relaunch", "Later"}));
  EXPECT_EQ(s.server->requestedPaths(), QStringList{"/selenar/appcast.json"});

  // "Later" downloads nothing and is not remembered: the next check offers the version again.
  ASSERT_TRUE(UpdateSession::choose(*item, checkForUpdates));
  const auto again = s.alerts.waitForAlert(1, 30s);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->message, offer->message);
  EXPECT_TRUE(a.running());
  EXPECT_EQ(s.server->requestedPaths(), (QStringList{"/selenar/appcast.json", "/selenar/appcast.json"}));
  EXPECT_EQ(listTree(s.installedBundle()), s.installedListing);
  line.outcome("offer of " SELENAR_UPDATE_VERSION " after " +
               QString::number(waited.count() / 1000.0, 'f', 1).toStdString() +
               " s without a click; Later downloads nothing, the next check offers it again, A unchanged");
}

}  // namespace
}  // namespace selenar::e2e
