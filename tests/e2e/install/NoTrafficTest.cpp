// A copy built without an update source reaches no network at all: over its whole start, the
// time of the first scheduled check and a click on Check for Updates…, not one connection
// attempt or host lookup leaves the process. The recorder preloaded into it is shown to see
// what Qt's network stack does by a copy that has a source.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include "tests/e2e/install/InstalledBundle.h"
#include "tests/support/e2e/AppProcess.h"
#include "tests/support/e2e/StatusItemReader.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/TestTrayHost.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

class NetworkUse : public ::testing::Test {
 protected:
  void launch(const QByteArray& settings) {
    writeSettings(session, settings);
    QDir().mkpath(answers);
    host.start();
    AppOptions options;
    options.extraEnvironment.insert("SELENAR_ALERT_SCRIPT", answers);
    options.extraEnvironment.insert("SELENAR_TEST_NETWORK_LOG", networkLog);
    options.extraEnvironment.insert("LD_PRELOAD", SELENAR_NETWORK_RECORDER);
    options.extraEnvironment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    app = std::make_unique<AppProcess>(session, installBuiltBundle(session), options);
    const auto registered = host.waitForItem(10s);
    if (!registered) throw std::runtime_error("the status item did not register");
    item = std::make_unique<StatusItemReader>(bus, registered->service, registered->path);
  }

  // Clicks Check for Updates… and returns the alert it ends in.
  QJsonObject checkForUpdates() {
    std::optional<MenuNode> menu;
    const QString label = QString::fromUtf8("Check for Updates\u2026");
    waitUntil([&] {
      menu = item->menu();
      return menu && menu->child(label);
    });
    if (!menu || !menu->child(label)) throw std::runtime_error("no Check for Updates\u2026 in the menu");
    if (!item->click(menu->child(label)->id)) throw std::runtime_error("the click was not delivered");
    QFile alerts(answers + "/alerts.jsonl");
    if (!waitUntil([&] { return alerts.exists() && alerts.size() > 0; }, 20s)) return {};
    if (!alerts.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(alerts.readLine()).object();
  }

  QString attempts() const {
    QFile log(networkLog);
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
  }

  TestSession session;
  TestTrayHost host{session};
  QDBusConnection bus = session.connect("test");
  const QString answers = session.home() + "/alerts";
  const QString networkLog = session.home() + "/network.log";
  std::unique_ptr<AppProcess> app;
  std::unique_ptr<StatusItemReader> item;
};

TEST_F(NetworkUse, WithoutAnUpdateSourceNothingIsEverSent) {
  if (!QByteArray(SELENAR_MANIFEST_HOST).isEmpty()) GTEST_SKIP() << "this build has an update source";
  launch("[General]\n");
  // Past the first scheduled check (30 s after launch), stopping at the first attempt.
  EXPECT_FALSE(happensWithin([&] { return !attempts().isEmpty(); }, 35s)) << attempts().toStdString();

  const auto alert = checkForUpdates();
  EXPECT_EQ(alert.value("message").toString(), "This copy of Selenar was built without an update source.");
  EXPECT_EQ(attempts(), "");
  EXPECT_TRUE(app->isRunning());
}

TEST_F(NetworkUse, TheRecorderSeesTheRequestOfACopyWithASource) {
  launch("[General]\nUpdateManifestURL=" + QByteArray(closedManifestURL) + "\n");
  const auto alert = checkForUpdates();
  EXPECT_EQ(alert.value("message").toString(), "Could not check for updates");
  EXPECT_TRUE(attempts().contains("connect family=")) << attempts().toStdString();
}

}  // namespace
}  // namespace selenar::e2e
