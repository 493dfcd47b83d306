#include <gtest/gtest.h>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <functional>

#include "platform/session/LinkWatch.h"

#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;

// A folder standing in for /etc with `localtime` a link to a zone file of a zoneinfo folder.
class LinkWatchTest : public ::testing::Test {
 public:
  void SetUp() override {
    root = temp.path().toStdString();
    fs::create_directories(root / "zoneinfo");
    fs::create_directories(root / "etc");
    for (const char* zone : {"Tokyo", "Berlin"}) std::ofstream(root / "zoneinfo" / zone) << zone;
    link = root / "etc" / "localtime";
    fs::create_symlink(root / "zoneinfo" / "Tokyo", link);
  }
  void pointTo(const char* zone, const char* how) {
    const auto target = root / "zoneinfo" / zone;
    if (std::string_view(how) == "rename") {  // as timedatectl does
      fs::create_symlink(target, root / "etc" / ".localtime.new");
      fs::rename(root / "etc" / ".localtime.new", link);
    } else {  // as `ln -sf` may: remove, then link
      fs::remove(link);
      fs::create_symlink(target, link);
    }
  }

  QTemporaryDir temp;
  fs::path root;
  fs::path link;
};

// Each way the zone changes is seen, and seen again the second time: the watch follows the
// new link and its new target.
TEST_F(LinkWatchTest, SeesEveryWayTheZoneChangesEveryTime) {
  struct Case {
    const char* name;
    std::function<void(LinkWatchTest&, int)> change;
  };
  const Case cases[] = {
      {"a new link renamed over it", [](LinkWatchTest& t, int i) { t.pointTo(i % 2 ? "Tokyo" : "Berlin", "rename"); }},
      {"the link removed and made again", [](LinkWatchTest& t, int i) { t.pointTo(i % 2 ? "Tokyo" : "Berlin", "ln"); }},
      {"the zone file rewritten", [](LinkWatchTest& t, int i) { std::ofstream(fs::read_symlink(t.link)) << i; }},
      {"the zone file replaced by a rename",
       [](LinkWatchTest& t, int i) {
         const auto target = fs::read_symlink(t.link);
         std::ofstream(target.string() + ".dpkg-new") << i;
         fs::rename(target.string() + ".dpkg-new", target);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LinkWatch watch(link);
    QSignalSpy changes(&watch, &LinkWatch::changed);
    for (int i = 0; i < 2; ++i) {
      c.change(*this, i);
      ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5)))) << "change " << i;
      EXPECT_FALSE(watch.watchesFolder());
      changes.clear();
    }
  }
}

// The folder is watched only while the link is missing, and a link made later is seen.
TEST_F(LinkWatchTest, WatchesTheFolderOnlyWhileTheLinkIsMissing) {
  LinkWatch watch(link);
  QSignalSpy changes(&watch, &LinkWatch::changed);
  EXPECT_FALSE(watch.watchesFolder());

  fs::remove(link);
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_TRUE(watch.watchesFolder());

  std::ofstream(root / "etc" / "hostname") << "another entry";
  fs::create_symlink(root / "zoneinfo" / "Berlin", link);
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_FALSE(watch.watchesFolder());
}

// Other entries of the folder come and go without a word: nothing of theirs reaches the watch.
TEST_F(LinkWatchTest, OtherEntriesOfTheFolderAreNotHeard) {
  LinkWatch watch(link);
  QSignalSpy changes(&watch, &LinkWatch::changed);
  const auto other = root / "etc" / "hosts";
  std::ofstream(other) << "made";
  std::ofstream(other, std::ios::app) << " and written";
  fs::rename(other, root / "etc" / "hosts.old");
  fs::remove(root / "etc" / "hosts.old");
  fs::create_symlink(root / "zoneinfo" / "Berlin", root / "etc" / "localtime.other");
  // inotify queues events as the calls return: they would be read now.
  QCoreApplication::processEvents();
  EXPECT_EQ(changes.count(), 0);
  EXPECT_FALSE(watch.watchesFolder());
}

// After its folder was removed and made again, the watch is armed as before: the folder's
// other entries are not heard, the link is.
TEST_F(LinkWatchTest, AFolderMadeAgainIsWatchedAsNarrowlyAsBefore) {
  LinkWatch watch(link);
  QSignalSpy changes(&watch, &LinkWatch::changed);
  fs::remove_all(root / "etc");
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  fs::create_directories(root / "etc");
  fs::create_symlink(root / "zoneinfo" / "Berlin", link);
  ASSERT_TRUE(testing::waitUntil([&] { return !watch.watchesFolder(); }, std::chrono::seconds(5)));
  changes.clear();

  std::ofstream(root / "etc" / "hosts") << "made";
  fs::remove(root / "etc" / "hosts");
  QCoreApplication::processEvents();
  EXPECT_EQ(changes.count(), 0);
  pointTo("Tokyo", "rename");
  EXPECT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
}

// This thread without the capabilities that let root read any folder, so that a folder without
// read access refuses its watch to root too. Restored when it goes.
class WithoutReadingAnyFolder {
 public:
  WithoutReadingAnyFolder() {
    ::syscall(SYS_capget, &header_, saved_);
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    ::syscall(SYS_capset, &header_, reduced);
  }
  ~WithoutReadingAnyFolder() { ::syscall(SYS_capset, &header_, saved_); }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
};

// A watch the system refuses is tried again: a link made in a folder that cannot be watched is
// still seen, and once the folder can be watched the watch is whole again.
TEST_F(LinkWatchTest, AWatchTheSystemRefusesIsTriedAgain) {
  WithoutReadingAnyFolder unprivileged;
  fs::remove(link);
  ASSERT_EQ(::chmod((root / "etc").c_str(), 0300), 0);
  LinkWatch watch(link, std::chrono::milliseconds(20));
  QSignalSpy changes(&watch, &LinkWatch::changed);
  EXPECT_TRUE(watch.retrying());

  fs::create_symlink(root / "zoneinfo" / "Berlin", link);
  ASSERT_TRUE(testing::waitUntil([&] { return !changes.isEmpty(); }, std::chrono::seconds(5)));
  ASSERT_EQ(::chmod((root / "etc").c_str(), 0755), 0);
  ASSERT_TRUE(testing::waitUntil([&] { return !watch.retrying(); }, std::chrono::seconds(5)));
  EXPECT_FALSE(watch.watchesFolder());
  changes.clear();
  pointTo("Tokyo", "rename");
  EXPECT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
}

// A plain copy of a zone file in place of the link is watched as the file it is.
TEST_F(LinkWatchTest, APlainFileInPlaceOfTheLinkIsWatchedToo) {
  fs::remove(link);
  fs::copy_file(root / "zoneinfo" / "Tokyo", link);
  LinkWatch watch(link);
  QSignalSpy changes(&watch, &LinkWatch::changed);
  std::ofstream(link) << "Berlin";
  ASSERT_TRUE(changes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
}

}  // namespace
}  // namespace selenar
