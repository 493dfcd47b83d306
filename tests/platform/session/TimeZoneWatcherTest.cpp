/*
 * Checks that a watcher of the localtime link takes on the zone the link names, however the link
 * or the folders above it are replaced. The links stand in a temporary folder and point at the
 * system's zone files, so the machine's own setting is not touched. The tests change the link,
 * then wait for the signal or poll the watcher's zone by its ICU identifier. TZ belongs to the
 * whole process and outranks the link, so SetUp clears it and the tests that set it clear it
 * again.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <fcntl.h>
#include <stdio.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <thread>

#include "platform/session/TimeZoneWatcher.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;

// getID fills the string it is given and toUTF8String appends to its argument, so both start out
// empty.
std::string idOf(const icu::TimeZone& zone) {
  icu::UnicodeString id;
  std::string text;
  zone.getID(id).toUTF8String(text);
  return text;
}

// createDefault hands over a copy that the caller must delete. The temporary pointer lives until
// idOf has returned its text.
std::string defaultZoneId() { return idOf(*std::unique_ptr<icu::TimeZone>(icu::TimeZone::createDefault())); }
std::string zoneIdOf(const TimeZoneWatcher& watcher) { return idOf(*watcher.zone()); }

// The members are public because the cases further down reach them through a reference to the
// fixture class, which protected access from a test's own class does not allow.
class TimeZoneWatcherTest : public ::testing::Test {
 public:
  // A TZ set in the environment of the test run would decide the zone in place of the link, hence
  // it goes before any watcher is made.
  void SetUp() override {
    ::unsetenv("TZ");
    root = temp.path().toStdString();
    localtime = root / "localtime";
    fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", localtime);
  }
  // As timedatectl does it: a new link renamed over the old one.
  void switchTo(const std::string& zone) {
    fs::create_symlink("/usr/share/zoneinfo/" + zone, root / ".localtime.new");
    // The rename replaces the old link in one step, so there is no moment without one.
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
  // The watcher may not report this file: the count after the first switch has to be 1.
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
  // The removal alone is already signalled. Waiting for it makes sure that the watcher has met the
  // missing link before the new one appears.
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  fs::create_symlink("/usr/share/zoneinfo/America/New_York", localtime);
  // Polls for the zone and does not count signals, as the way there may take more than one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return zoneIdOf(watcher) == "America/New_York"; },
                              testing::scaledMilliseconds(std::chrono::seconds(5))));

  switchTo("Europe/Berlin");
  ASSERT_TRUE(QTest::qWaitFor([&] { return zoneIdOf(watcher) == "Europe/Berlin"; },
                              testing::scaledMilliseconds(std::chrono::seconds(5))));
}

// The link stands deeper, in folders that are removed, moved and made again under the
// watcher; whatever state it passes through, it ends on the zone the link names last, and a
// later change is still seen (the watch was armed again, not just lucky once).
class TimeZoneWatcherRearmTest : public TimeZoneWatcherTest {
 public:
  // Does not call the base version, which would put the link straight into the root, where the
  // folders above it could not be replaced.
  void SetUp() override {
    ::unsetenv("TZ");
    root = temp.path().toStdString();
    // Two levels deep, so that a case can also remove the folder above the one that holds the
    // link.
    etc = root / "system" / "etc";
    localtime = etc / "localtime";
    fs::create_directories(etc);
    fs::create_symlink("/usr/share/zoneinfo/Asia/Tokyo", localtime);
  }
  // Makes missing folders on the way, but throws if the link is already there; callers first
  // remove or move the old folder.
  void linkTo(const fs::path& folder, const std::string& zone) {
    fs::create_directories(folder);
    fs::create_symlink("/usr/share/zoneinfo/" + zone, folder / "localtime");
  }
  bool showsWithin(const TimeZoneWatcher& watcher, const std::string& zone) {
    return testing::waitUntil([&] { return zoneIdOf(watcher) == zone; }, std::chrono::seconds(5));
  }

  fs::path etc;
};

TEST_F(TimeZoneWatcherRearmTest, EndsOnTheLastZoneFromEveryStateAndGoesOnWatching) {
  struct Case {
    const char* name;
    // The change gets the watcher too, so that it can wait for a state in between before it goes
    // on.
    std::function<void(TimeZoneWatcherRearmTest&, const TimeZoneWatcher&)> change;
    std::string zone;  // what the watcher must end on
    // Made by another thread while the watcher handles what it hears, as another process would.
    bool concurrently = false;
  };
  const Case cases[] = {
      {"the folder removed and made again",
       [](auto& t, const auto&) {
         fs::remove_all(t.etc);
         t.linkTo(t.etc, "America/New_York");
       },
       "America/New_York"},
      {"the folder removed and made again a hundred times",
       [](auto& t, const auto&) {
         for (int i = 0; i < 100; ++i) {
           fs::remove_all(t.etc);
           t.linkTo(t.etc, i % 2 ? "Asia/Tokyo" : "Europe/Paris");
         }
         fs::remove_all(t.etc);
         // The last zone does not occur in the loop, so a watcher stuck on one of the rounds
         // before cannot pass.
         t.linkTo(t.etc, "America/Chicago");
       },
       "America/Chicago", true},
      {"the folder moved away and made again",
       [](auto& t, const auto&) {
         // The moved folder keeps its link to Tokyo. A watch that stayed with that folder and not
         // with the path would miss the new one.
         fs::rename(t.etc, t.root / "system" / "etc.old");
         t.linkTo(t.etc, "Europe/Berlin");
       },
       "Europe/Berlin"},
      {"the folder moved away and another renamed into its place",
       [](auto& t, const auto&) {
         // The link is in place before the folder is renamed, so nothing is ever created inside
         // the watched path itself.
         t.linkTo(t.root / "system" / "etc.new", "Asia/Kolkata");
         fs::rename(t.etc, t.root / "system" / "etc.old");
         fs::rename(t.root / "system" / "etc.new", t.etc);
       },
       "Asia/Kolkata"},
      {"the folder exchanged with another in one rename",
       [](auto& t, const auto&) {
         t.linkTo(t.root / "system" / "etc.new", "America/Sao_Paulo");
         // The exchange swaps both folders in one step: the path exists throughout, and no removal
         // is there to be noticed.
         ASSERT_EQ(
             ::renameat2(AT_FDCWD, (t.root / "system" / "etc.new").c_str(), AT_FDCWD, t.etc.c_str(), RENAME_EXCHANGE),
             0);
       },
       "America/Sao_Paulo"},
      {"the folder above it removed and made again",
       [](auto& t, const auto&) {
         // This takes away the link's folder and its parent together, so a watch on either of them
         // is lost.
         fs::remove_all(t.root / "system");
         t.linkTo(t.etc, "Africa/Cairo");
       },
       "Africa/Cairo"},
      {"a thousand fast relinks",
       [](auto& t, const auto&) {
         for (int i = 0; i < 1000; ++i) {
           fs::remove(t.localtime);
           fs::create_symlink(i % 2 ? "/usr/share/zoneinfo/Asia/Tokyo" : "/usr/share/zoneinfo/Europe/Paris",
                              t.localtime);
         }
         fs::remove(t.localtime);
         fs::create_symlink("/usr/share/zoneinfo/America/Denver", t.localtime);
       },
       "America/Denver", true},
      {"the link missing for a while",
       [](auto& t, const auto& watcher) {
         fs::remove(t.localtime);
         // Waiting here makes the watcher handle the missing link; otherwise removal and return
         // could pass as a single change.
         ASSERT_TRUE(t.showsWithin(watcher, "UTC")) << "no zone file is UTC, as for the C library";
         fs::create_symlink("/usr/share/zoneinfo/Asia/Seoul", t.localtime);
       },
       "Asia/Seoul"},
      {"the link dangling until its zone file is installed",
       [](auto& t, const auto& watcher) {
         const auto zoneFile = t.root / "zoneinfo" / "Europe" / "Madrid";
         fs::remove(t.localtime);
         // The target's path has the shape of a zone file's, but nothing is there yet. When the
         // file arrives the link itself does not change, so the watcher must also notice its
         // target appear.
         fs::create_symlink(zoneFile, t.localtime);
         ASSERT_TRUE(t.showsWithin(watcher, "UTC")) << "a dangling link is UTC, as for the C library";
         fs::create_directories(zoneFile.parent_path());
         fs::copy_file("/usr/share/zoneinfo/Europe/Madrid", zoneFile);
       },
       "Europe/Madrid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Folders left by the case before, such as "etc.old", would get in the way of this one's
    // renames and links.
    fs::remove_all(root / "system");
    fs::remove_all(root / "zoneinfo");
    linkTo(etc, "Asia/Tokyo");
    TimeZoneWatcher watcher(localtime);
    ASSERT_EQ(zoneIdOf(watcher), "Asia/Tokyo");
    if (c.concurrently) {
      std::atomic<bool> done = false;
      // The changes run on a thread of their own while this one waits, so they can fall between
      // any two steps of the watcher.
      std::thread changer([&] {
        c.change(*this, watcher);
        done = true;
      });
      EXPECT_TRUE(testing::waitUntil([&] { return done.load(); }, std::chrono::seconds(30)));
      // Joined even after a timeout: destroying a running thread would end the program, and the
      // thread uses locals of this round.
      changer.join();
    } else {
      c.change(*this, watcher);
    }
    EXPECT_TRUE(showsWithin(watcher, c.zone)) << "ended on " << zoneIdOf(watcher);

    // No case ends on Perth, so reaching it proves that the watcher saw this further change.
    fs::create_symlink("/usr/share/zoneinfo/Australia/Perth", etc / ".localtime.new");
    fs::rename(etc / ".localtime.new", localtime);
    EXPECT_TRUE(showsWithin(watcher, "Australia/Perth")) << "the next change was missed";
  }
}

// What the C library makes of a zone file that is not there: UTC, whatever zone a dangling
// link names.
TEST_F(TimeZoneWatcherTest, NoZoneFileIsUtc) {
  fs::create_symlink("/usr/share/zoneinfo/Europe/No_Such_Place", root / "dangling");
  // The path ends in the name of a real zone, but there is no file behind it; the name alone must
  // not decide.
  fs::create_symlink(root / "zoneinfo" / "Asia" / "Tokyo", root / "dangling-into-zoneinfo");
  for (const auto& path : {root / "dangling", root / "dangling-into-zoneinfo", root / "absent"}) {
    EXPECT_EQ(idOf(*zoneFromLocaltime(path)), "UTC") << path;
  }
}

TEST_F(TimeZoneWatcherTest, TheZoneIsTheLinksTargetUnlessTZSaysOtherwise) {
  EXPECT_EQ(idOf(*zoneFromLocaltime(localtime)), "Asia/Tokyo");
  const auto zoneFile = fs::path("/usr/share/zoneinfo/America/Argentina/Buenos_Aires");
  // The target is written relative to the link's folder and must be resolved from there, not from
  // the working directory. The zone's name has three parts, so more than the last two have to be
  // kept.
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
  // The signal comes although the zone stays the same. It also shows that the watcher has handled
  // the new link before its zone is compared.
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(zoneIdOf(watcher), "Australia/Perth");
  ::unsetenv("TZ");
}

}  // namespace
}  // namespace selenar
