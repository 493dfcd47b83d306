#include <gtest/gtest.h>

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
