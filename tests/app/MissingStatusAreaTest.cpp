// The one notice of a user's start on GNOME that no status area shows: when it is due, and what
// it says.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/MissingStatusArea.h"
#include "tests/support/doubles/RecordingStatusItem.h"
#include "tests/support/doubles/RecordingTimers.h"

namespace selenar::testing {
namespace {

TEST(MissingStatusArea, GnomeIsAnyEntryOfTheDesktopList) {
  const struct {
    const char* currentDesktop;
    bool gnome;
  } cases[] = {
      // clang-format off
      {"GNOME", true},          {"ubuntu:GNOME", true}, {"GNOME-Classic:GNOME", true}, {"gnome", true},
      {"Pop:GNOME", true},      {"", false},            {"XFCE", false},               {"KDE", false},
      {"GNOME-Flashback", false}, {"X-Cinnamon", false}, {"NOTGNOME", false},
      // clang-format on
  };
  for (const auto& c : cases) EXPECT_EQ(namesGnome(c.currentDesktop), c.gnome) << '"' << c.currentDesktop << '"';
}

struct WaitCase {
  const char* name;
  bool inTrayAtStart;
  bool trayAppears;  // during the wait
  bool trayLeaves;   // again, before the wait is over
  bool itemGone;     // the item was destroyed before the wait was over
  bool tells;
  friend void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }
};

class StatusAreaWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(StatusAreaWait, TellsOnlyWhenNoTrayCameWithinTenSeconds) {
  const WaitCase& c = GetParam();
  RecordingTimers timers;
  auto item = std::make_unique<RecordingStatusItem>(c.inTrayAtStart);
  int told = 0;
  tellWhenNoStatusAreaComes(*item, timers, [&told] { ++told; });
  ASSERT_EQ(timers.onces.size(), 1u);
  EXPECT_EQ(timers.onces[0].delay, std::chrono::seconds(10));
  EXPECT_EQ(told, 0) << "nothing before the wait is over";

  if (c.trayAppears) item->appear();
  if (c.trayLeaves) item->button = false;
  if (c.itemGone) item.reset();
  timers.onces[0].action();
  EXPECT_EQ(told, c.tells ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, StatusAreaWait,
                         ::testing::Values(WaitCase{"NoTrayAtAll", false, false, false, false, true},
                                           WaitCase{"TrayThereAtStart", true, false, false, false, false},
                                           WaitCase{"TrayAppearsInTime", false, true, false, false, false},
                                           WaitCase{"TrayCameAndWentAgain", false, true, true, false, false},
                                           WaitCase{"ItemGoneFirst", false, false, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MissingStatusArea, TheNoticeNamesThePackageTheExtensionAndHowToTurnItOn) {
  const auto notice = missingStatusAreaNotice("file:///Selenar.svg");
  EXPECT_EQ(notice.icon, "file:///Selenar.svg");
  EXPECT_TRUE(notice.summary.contains("AppIndicator")) << notice.summary.toStdString();
  // What GNOME Shell 43 shows whole: about 26 characters in its list, six lines in its banner.
  EXPECT_LE(notice.summary.size(), 26);
  EXPECT_LE(notice.body.size(), 280);
  for (const char* part : {"AppIndicator", "gnome-shell-extension-appindicator", "Extensions app",
                           "gnome-extensions enable ubuntu-appindicators@ubuntu.com"}) {
    EXPECT_TRUE(notice.body.contains(QString::fromUtf8(part))) << part;
  }
}

}  // namespace
}  // namespace selenar::testing
