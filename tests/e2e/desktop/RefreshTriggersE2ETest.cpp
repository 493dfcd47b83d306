// What refreshes the display between the half-hourly ticks: waking from sleep, a set of the
// system clock and a change of the system time zone. The test moves the program's clock (the
// timestamp file libfaketime reads) and then fires the trigger; only a refresh shows the new time.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include <QDBusConnectionInterface>
#include <QDBusMessage>

#include "tests/e2e/desktop/DesktopSession.h"
#include "tests/support/PrivateBus.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;

class RefreshTriggersE2E : public ::testing::Test {
 protected:
  QString tooltipAt(const QString& utc) const { return q(expectedAt(utc).tooltip); }

  DesktopSession desktop;
};

TEST_F(RefreshTriggersE2E, LogindsWakeSignalRefreshes) {
  testing::PrivateBus systemBus;
  auto logind = QDBusConnection::connectToBus(QString::fromStdString(systemBus.address()), "desktop-e2e-logind");
  ASSERT_TRUE(logind.interface()->registerService("org.freedesktop.login1").isValid());
  QProcessEnvironment environment;
  environment.insert("DBUS_SYSTEM_BUS_ADDRESS", QString::fromStdString(systemBus.address()));
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);
  ASSERT_EQ(DesktopSession::toolTipWhen(item, tooltipAt(waxingGibbous)), tooltipAt(waxingGibbous));

  desktop.setTime(waningCrescent);
  auto signal = QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                           "PrepareForSleep");
  signal << false;
  ASSERT_TRUE(logind.send(signal));
  EXPECT_EQ(DesktopSession::toolTipWhen(item, tooltipAt(waningCrescent)), tooltipAt(waningCrescent));
  QDBusConnection::disconnectFromBus("desktop-e2e-logind");
}

// The machine's clock is never set: the program reads a named pipe in place of its timerfd.
TEST_F(RefreshTriggersE2E, ASetOfTheSystemClockRefreshes) {
  const auto fifo = desktop.home() / "clock-set";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  QProcessEnvironment environment;
  environment.insert("SELENAR_CLOCK_SET_FIFO", QString::fromStdString(fifo.string()));
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);
  ASSERT_EQ(DesktopSession::toolTipWhen(item, tooltipAt(waxingGibbous)), tooltipAt(waxingGibbous));

  desktop.setTime(waningCrescent);
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(writer, 0) << "the program does not read the pipe";
  ASSERT_EQ(::write(writer, "x", 1), 1);
  ::close(writer);
  EXPECT_EQ(DesktopSession::toolTipWhen(item, tooltipAt(waningCrescent)), tooltipAt(waningCrescent));
}

TEST_F(RefreshTriggersE2E, ReplacingTheZoneFileRewritesTheDatesInTheNewZone) {
  const auto zoneFolder = desktop.home() / "etc";
  fs::create_directories(zoneFolder);
  const auto localtime = zoneFolder / "localtime";
  fs::create_symlink("/usr/share/zoneinfo/Etc/UTC", localtime);
  QProcessEnvironment environment;
  environment.insert("SELENAR_LOCALTIME_FILE", QString::fromStdString(localtime.string()));
  environment.insert("TZ", "-");  // the file, not TZ, gives the zone
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);

  const auto inUtc = expectedAt(waxingGibbous, {}, "UTC");
  const auto inTokyo = expectedAt(waxingGibbous, {}, "Asia/Tokyo");
  ASSERT_NE(inUtc.nextNewMoonLine, inTokyo.nextNewMoonLine);
  const auto lineIs = [](const std::string& line) {
    return [line](const MenuNode& menu) { return menu.children[6].label() == q(line); };
  };
  ASSERT_TRUE(DesktopSession::menuWhen(item, lineIs(inUtc.nextNewMoonLine)));

  // As timedatectl does it: a new link renamed over the old one.
  fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", zoneFolder / ".localtime.new");
  fs::rename(zoneFolder / ".localtime.new", localtime);
  const auto menu = DesktopSession::menuWhen(item, lineIs(inTokyo.nextNewMoonLine));
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->children[7].label(), q(inTokyo.nextFullMoonLine));
}

// The zone file goes through every state a system or a person leaves it in; after each the menu
// shows the dates in the zone the file names last (UTC while there is none, as for the C
// library). One program lives through all of them, so each step starts from what the last left.
TEST_F(RefreshTriggersE2E, TheMenuFollowsTheZoneFileThroughEveryState) {
  const auto system = desktop.home() / "system";
  const auto etc = system / "etc";
  const auto localtime = etc / "localtime";
  const auto linkTo = [&](const fs::path& folder, const std::string& target) {
    fs::create_directories(folder);
    fs::create_symlink(target, folder / "localtime");
  };
  const auto zoneFile = [](const std::string& zone) { return "/usr/share/zoneinfo/" + zone; };
  linkTo(etc, zoneFile("Etc/UTC"));
  QProcessEnvironment environment;
  environment.insert("SELENAR_LOCALTIME_FILE", QString::fromStdString(localtime.string()));
  environment.insert("TZ", "-");
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);
  const auto showsZone = [&item](const char* zone) {
    const auto line = expectedAt(waxingGibbous, {}, zone).nextNewMoonLine;
    return DesktopSession::menuWhen(item, [&](const MenuNode& menu) { return menu.children[6].label() == q(line); })
        .has_value();
  };
  ASSERT_TRUE(showsZone("UTC"));

  const auto installedZone = desktop.home() / "zoneinfo" / "Europe" / "Madrid";
  struct Step {
    const char* name;
    std::function<void()> change;
    const char* zone;
  };
  const Step steps[] = {
      {"the folder removed and made again",
       [&] {
         fs::remove_all(etc);
         linkTo(etc, zoneFile("Asia/Tokyo"));
       },
       "Asia/Tokyo"},
      {"the folder moved away and made again",
       [&] {
         fs::rename(etc, system / "etc.old");
         linkTo(etc, zoneFile("America/New_York"));
       },
       "America/New_York"},
      {"the folder above removed and made again",
       [&] {
         fs::remove_all(system);
         linkTo(etc, zoneFile("Europe/Berlin"));
       },
       "Europe/Berlin"},
      {"a thousand fast relinks",
       [&] {
         for (int i = 0; i < 1000; ++i) {
           fs::remove(localtime);
           fs::create_symlink(zoneFile(i % 2 ? "Asia/Tokyo" : "America/New_York"), localtime);
         }
         fs::remove(localtime);
         fs::create_symlink(zoneFile("Australia/Perth"), localtime);
       },
       "Australia/Perth"},
      {"the link removed", [&] { fs::remove(localtime); }, "UTC"},
      {"the link made again", [&] { fs::create_symlink(zoneFile("Asia/Tokyo"), localtime); }, "Asia/Tokyo"},
      {"the link dangling",
       [&] {
         fs::create_symlink(installedZone, etc / ".localtime.new");
         fs::rename(etc / ".localtime.new", localtime);
       },
       "UTC"},
      {"the zone file it names installed",
       [&] {
         fs::create_directories(installedZone.parent_path());
         fs::copy_file(zoneFile("Europe/Madrid"), installedZone);
       },
       "Europe/Madrid"},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    EXPECT_TRUE(showsZone(step.zone));
  }
}

}  // namespace
}  // namespace selenar::e2e
