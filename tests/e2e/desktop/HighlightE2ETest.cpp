// The two highlight toggles clicked over the exported menu, and the settings file edited by hand.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QSettings>

#include <chrono>
#include <fstream>

#include "tests/e2e/desktop/DesktopSession.h"
#include "tests/support/WaitUntil.h"
#include "tests/support/e2e/TestPortal.h"

namespace selenar::e2e {
namespace {

// Inked pixels between the shrunken disk (radius 5.6 of 18 when the halo is shown) and the
// ring at 7.5: the halo, when there is one. Without the halo the disk has radius 8 and its ink
// would fill that band, so each case picks the bar on which its Moon has almost no ink: a full
// Moon's unlit part on a light bar, a new Moon's lit part on a dark one.
int haloPixels(const QImage& icon) {
  return measureInk(icon, 8.0 / 18.0).inkedPixels - measureInk(icon, 6.2 / 18.0).inkedPixels;
}

struct ToggleCase {
  const char* name;
  QString instant;  // when this toggle's event is due
  int toggle;       // its place in the Settings submenu
  const char* key;
  uint colorScheme;  // the desktop portal's: 1 dark, 2 light
};

void PrintTo(const ToggleCase& toggle, std::ostream* out) { *out << toggle.name; }

class HighlightToggleE2E : public ::testing::TestWithParam<ToggleCase> {
 protected:
  std::unique_ptr<QSettings> stored() const {
    return std::make_unique<QSettings>(
        QString::fromStdString((desktop.configHome() / "Selenar" / "Selenar.conf").string()), QSettings::IniFormat);
  }
  // The menu once the event line, this toggle's check mark and the halo all say `on`.
  std::optional<MenuNode> shownAs(const StatusItemReader& item, bool on) const {
    std::optional<MenuNode> menu;
    const bool held = waitUntil([&] {
      menu = item.menu();
      if (!menu || menu->children.size() <= settingsEntry) return false;
      const bool lineShown = menu->children[eventEntry].isVisible() && menu->children[eventEntry + 1].isVisible();
      const bool checked = menu->children[settingsEntry].children[GetParam().toggle].toggleState() == 1;
      const bool halo = haloPixels(item.largestIcon()) > 20;
      return lineShown == on && checked == on && halo == on;
    });
    if (!held) return std::nullopt;
    return menu;
  }

  DesktopSession desktop;
  TestPortal portal{desktop.session, GetParam().colorScheme};
};

TEST_P(HighlightToggleE2E, EachClickStoresTheNegationAndTheLineAndHaloFollow) {
  const auto& param = GetParam();
  ASSERT_TRUE(expectedAt(param.instant).showsEventLine) << "the instant does not fit the case";
  desktop.setTime(param.instant);
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle());
  auto menu = shownAs(item, true);
  ASSERT_TRUE(menu) << "a fresh store highlights both";
  EXPECT_FALSE(stored()->contains(param.key));
  const int toggle = menu->children[settingsEntry].children[param.toggle].id;

  ASSERT_TRUE(item.click(toggle));
  ASSERT_TRUE(shownAs(item, false));
  EXPECT_EQ(stored()->value(param.key), QVariant(false));

  ASSERT_TRUE(item.click(toggle));
  ASSERT_TRUE(shownAs(item, true));
  EXPECT_EQ(stored()->value(param.key), QVariant(true));
}

TEST_P(HighlightToggleE2E, AValueChangedInTheFileByHandShowsAtTheNextRefresh) {
  const auto& param = GetParam();
  desktop.setTime(param.instant);
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle());
  auto menu = shownAs(item, true);
  ASSERT_TRUE(menu);

  stored()->setValue(param.key, false);
  // The other toggle's click is a refresh.
  const int other = menu->children[settingsEntry].children[1 - param.toggle].id;
  ASSERT_TRUE(item.click(other));
  ASSERT_TRUE(shownAs(item, false));
}

// A copy with the old size and modification time put in the file's place, as cp -p, rsync -t
// and tar x leave it, shows at the next refresh, also after the program has kept what it read.
TEST_P(HighlightToggleE2E, AReplacementWithTheSameSizeAndTimeShowsAtTheNextRefresh) {
  const auto& param = GetParam();
  const auto file = desktop.configHome() / "Selenar" / "Selenar.conf";
  const auto writeWithTime = [](const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
    const timespec times[2] = {{1577836800, 0}, {1577836800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  std::filesystem::create_directories(file.parent_path());
  writeWithTime(file, std::string("[General]\n") + param.key + "=true\n");
  const auto fifo = desktop.home() / "clock-set";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const auto refresh = [&] {
    const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(writer, 0) << "the program does not read the pipe";
    ASSERT_EQ(::write(writer, "x", 1), 1);
    ::close(writer);
  };
  QProcessEnvironment environment;
  environment.insert("SELENAR_CLOCK_SET_FIFO", QString::fromStdString(fifo.string()));
  desktop.setTime(param.instant);
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);
  ASSERT_TRUE(shownAs(item, true));

  // Past the file clock's tick, a refresh keeps what it read until the file changes.
  testing::letTimePass(std::chrono::milliseconds(2100));
  refresh();
  ASSERT_TRUE(shownAs(item, true));
  writeWithTime(file, std::string("[General]\n") + param.key + "=no  \n");
  refresh();
  EXPECT_TRUE(shownAs(item, false));
}

INSTANTIATE_TEST_SUITE_P(Toggles, HighlightToggleE2E,
                         ::testing::Values(ToggleCase{"FullMoon", beforeFullMoon, 0, "highlightFullMoon", 2},
                                           ToggleCase{"NewMoon", beforeNewMoon, 1, "highlightNewMoon", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar::e2e
