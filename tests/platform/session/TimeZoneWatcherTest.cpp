#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <functional>

#include "platform/session/TimeZoneWatcher.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;

std::string idOf(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  std::string text;
  zone.getID(id).toUTF8String(text);
  return text;
}

std::string defaultZoneId() { return idOf(*std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())); }
std::string zoneIdOf(const TimeZoneWatcher& watcher) { return idOf(*watcher.zone()); }

class TimeZoneWatcherTest : public ::testing::Test {
 public:
  void SetUp() override {
    ::unsetenv("TZ");
    root = temp.path().toStdString();
    localtime = root / "localtime";
    fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", localtime);
  }
  // As timedatectl does it: a new link renamed over the old one.
  void switchTo(const std::string& zone) {
    fs::create_symlink("/usr/share/zoneinfo/" + zone, root / ".localtime.new");
    fs::rename(root / ".localtime.new", localtime);
  }

  QTemporaryDir temp;
  fs::path root;
  fs::path localtime;
};

TEST_F(TimeZoneWatcherTest, ReplacingTheLinkSetsTheNewZoneEveryTime) {
  const std::string processDefault = defaultZoneId();
  TimeZoneWatcher watcher(localtime);
  EXPECT_EQ(zoneIdOf(watcher), "Asia/Tokyo");
  QSignalSpy changes(&watcher, &TimeZoneWatcher::zoneChanged);
  std::ofstream(root / "unrelated") << "another file in the folder";

  switchTo("America/New_York");
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(changes.count(), 1);
  EXPECT_EQ(zoneIdOf(watcher), "America/New_York");

  switchTo("Europe/Berlin");
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(changes.count(), 2);
  EXPECT_EQ(zoneIdOf(watcher), "Europe/Berlin");
  EXPECT_EQ(defaultZoneId(), processDefault) << "the watcher hands the zone over itself, not through ICU's default";
}

// `ln -sf` may remove the link before it makes the new one; the zone still follows, and the
// watch goes on with the new link.
TEST_F(TimeZoneWatcherTest, ALinkRemovedAndMadeAgainSetsTheNewZone) {
  TimeZoneWatcher watcher(localtime);
  QSignalSpy changes(&watcher, &TimeZoneWatcher::zoneChanged);
  fs::remove(localtime);
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  fs::create_symlink("/usr/share/zoneinfo/America/New_York", localtime);
  ASSERT_TRUE(QTest::qWaitFor([&] { return zoneIdOf(watcher) == "America/New_York"; }, testing::scaledMilliseconds(std::chrono::seconds(5))));

  switchTo("Europe/Berlin");
  ASSERT_TRUE(QTest::qWaitFor([&] { return zoneIdOf(watcher) == "Europe/Berlin"; }, testing::scaledMilliseconds(std::chrono::seconds(5))));
}

// What the C library makes of a zone file that is not there: UTC, whatever zone a dangling
// link names.
TEST_F(TimeZoneWatcherTest, NoZoneFileIsUtc) {
  fs::create_symlink("/usr/share/zoneinfo/Europe/No_Such_Place", root / "dangling");
  fs::create_symlink(root / "zoneinfo" / "Asia" / "Tokyo", root / "dangling-into-zoneinfo");
  for (const auto& path : {root / "dangling", root / "dangling-into-zoneinfo", root / "absent"}) {
    EXPECT_EQ(idOf(*zoneFromLocaltime(path)), "UTC") << path;
  }
}

TEST_F(TimeZoneWatcherTest, TheZoneIsTheLinksTargetUnlessTZSaysOtherwise) {
  EXPECT_EQ(idOf(*zoneFromLocaltime(localtime)), "Asia/Tokyo");
  const auto zoneFile = fs::path("/usr/share/zoneinfo/America/Argentina/Buenos_Aires");
  fs::create_symlink(fs::relative(zoneFile, root), root / "relative");
  EXPECT_EQ(idOf(*zoneFromLocaltime(root / "relative")), "America/Argentina/Buenos_Aires");
  ::setenv("TZ", "Australia/Perth", 1);
  EXPECT_EQ(idOf(*zoneFromLocaltime(localtime)), "Australia/Perth");
  ::unsetenv("TZ");
}

// With TZ set the file does not decide the zone, and a change of it leaves TZ's zone in place.
TEST_F(TimeZoneWatcherTest, WithTZSetAChangeKeepsTZsZone) {
  ::setenv("TZ", "Australia/Perth", 1);
  TimeZoneWatcher watcher(localtime);
  QSignalSpy changes(&watcher, &TimeZoneWatcher::zoneChanged);
  switchTo("America/New_York");
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(zoneIdOf(watcher), "Australia/Perth");
  ::unsetenv("TZ");
}

}  // namespace
}  // namespace selenar
