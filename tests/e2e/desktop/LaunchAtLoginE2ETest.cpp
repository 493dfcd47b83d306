// Launch at Login clicked over the exported menu, as a panel does.
#include <syslog.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QSettings>

#include <fstream>

#include "platform/session/DesktopEntry.h"
#include "tests/e2e/desktop/DesktopSession.h"
#include "tests/support/SyslogRecords.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each test prepares the autostart folder before the launch, clicks the entry by its id and then
// checks both the menu and the file. The check mark is the signal to wait for: the file is read
// only after the menu shows the new state.
class LaunchAtLoginE2E : public ::testing::Test {
 protected:
  // The file name is the bundle identifier that makeBundle writes by default plus ".desktop", so a
  // bundle with another identifier would not match it.
  fs::path entry() const { return desktop.autostartFolder() / "org.selenar.Selenar.desktop"; }
  // 1 is checked and 0 unchecked. The index is not checked here; menuWhen passes on only menus
  // long enough to hold it.
  static int checkMark(const MenuNode& menu) { return menu.children[launchAtLoginEntry].toggleState(); }
  std::optional<MenuNode> menuWithCheckMark(const StatusItemReader& item, int state) const {
    return DesktopSession::menuWhen(item, [&](const MenuNode& menu) { return checkMark(menu) == state; });
  }
  // Selenar outside an Applications folder does not offer to move once told not to.
  void declineTheMoveOffer() const {
    QSettings settings(QString::fromStdString((desktop.configHome() / "Selenar" / "Selenar.conf").string()),
                       QSettings::IniFormat);
    // QSettings writes the file when it goes out of scope, so this must be called before the
    // program starts.
    settings.setValue("skipUserApplicationsInstall", true);
  }

  DesktopSession desktop;
};

TEST_F(LaunchAtLoginE2E, RegisterWritesAnEntryThatStartsExactlyThisBundleAndUnregisterRemovesIt) {
  declineTheMoveOffer();
  // Each odd character tests a rule of the Exec line: spaces separate arguments, quotes, dollar
  // signs, backticks and backslashes need escaping inside quotes, and a percent sign starts a
  // field code. The doubled backslash is a single one in the folder's name.
  const auto bundle = desktop.makeBundle(desktop.home() / "My \"Moon\" $HOME `x` back\\slash 100% apps");
  auto [selenar, item] = desktop.startWithItem(bundle);
  auto menu = menuWithCheckMark(item, 0);
  ASSERT_TRUE(menu);
  // Used for both clicks, so the test also expects the entry to keep its id when the check mark
  // changes.
  const int launchAtLogin = menu->children[launchAtLoginEntry].id;

  ASSERT_TRUE(item.click(launchAtLogin));
  ASSERT_TRUE(menuWithCheckMark(item, 1));
  const auto group = DesktopEntry::readGroup(entry());
  EXPECT_EQ(group.at("Type"), "Application");
  // Splitting undoes the quoting, so the comparison below is with the plain path, whatever escapes
  // the entry uses.
  const auto arguments = DesktopEntry::splitExecLine(group.at("Exec"));
  ASSERT_TRUE(arguments) << group.at("Exec");
  // The session's start is told apart from the user's.
  EXPECT_EQ(*arguments, (std::vector<std::string>{DesktopSession::executableOf(bundle).string(), "--at-login"}));

  ASSERT_TRUE(item.click(launchAtLogin));
  ASSERT_TRUE(menuWithCheckMark(item, 0));
  EXPECT_FALSE(fs::exists(entry()));
  // Neither registering nor unregistering may log anything when it succeeds.
  EXPECT_TRUE(testing::readSyslogRecords(desktop.syslogFile()).empty());
}

TEST_F(LaunchAtLoginE2E, AnEntryTheUserTurnedOffShowsUncheckedAndTheNextClickRegistersAgain) {
  const auto bundle = desktop.makeBundle();
  fs::create_directories(desktop.autostartFolder());
  // Exec names the right executable, so Hidden=true is what makes the entry count as off. The file
  // is closed at the end of the statement, before the launch reads it.
  std::ofstream(entry()) << "[Desktop Entry]\nType=Application\nName=Selenar\nExec=\""
                         << DesktopSession::executableOf(bundle).string() << "\"\nHidden=true\n";
  auto [selenar, item] = desktop.startWithItem(bundle);
  auto menu = menuWithCheckMark(item, 0);
  ASSERT_TRUE(menu);

  ASSERT_TRUE(item.click(menu->children[launchAtLoginEntry].id));
  ASSERT_TRUE(menuWithCheckMark(item, 1));
  const auto group = DesktopEntry::readGroup(entry());
  // The key must be gone or the entry would still count as deleted: in a desktop entry Hidden=true
  // means just that.
  EXPECT_EQ(group.count("Hidden"), 0u);
  EXPECT_EQ(DesktopEntry::booleanValue(group, "X-GNOME-Autostart-enabled"), true);
}

// An entry of an earlier version starts the bundle without the login option: it shows checked,
// and the launch rewrites it with the option.
TEST_F(LaunchAtLoginE2E, AnEntryOfAnEarlierVersionShowsCheckedAndIsBroughtUpToDate) {
  const auto bundle = desktop.makeBundle();
  fs::create_directories(desktop.autostartFolder());
  const std::string executable = DesktopSession::executableOf(bundle).string();
  // Exec has the bundle's path and nothing after it, the one difference from the arguments
  // expected below.
  std::ofstream(entry()) << "[Desktop Entry]\nType=Application\nName=Selenar\nExec=\"" << executable
                         << "\"\nTerminal=false\nNoDisplay=true\nX-GNOME-Autostart-enabled=true\n";
  auto [selenar, item] = desktop.startWithItem(bundle);
  ASSERT_TRUE(menuWithCheckMark(item, 1));
  // Nothing is clicked and nothing more is waited for: the entry has to be rewritten by the time
  // the menu shows the check mark.
  const auto arguments = DesktopEntry::splitExecLine(DesktopEntry::readGroup(entry()).at("Exec"));
  EXPECT_EQ(arguments, (std::vector<std::string>{executable, "--at-login"}));
  EXPECT_TRUE(testing::readSyslogRecords(desktop.syslogFile()).empty());
}

TEST_F(LaunchAtLoginE2E, AFailedRegistrationLogsOneLineAndTheCheckMarkFollowsTheStatus) {
  const auto bundle = desktop.makeBundle();
  // Root may write anywhere, so the folder is made impossible rather than read-only.
  std::ofstream(desktop.autostartFolder()) << "a file where the autostart folder belongs";
  auto [selenar, item] = desktop.startWithItem(bundle);
  auto menu = menuWithCheckMark(item, 0);
  ASSERT_TRUE(menu);

  ASSERT_TRUE(item.click(menu->children[launchAtLoginEntry].id));
  std::vector<testing::SyslogRecord> records;
  // Waits for the log record, since the check mark reads 0 before and after the click and cannot
  // tell when the attempt is over.
  ASSERT_TRUE(waitUntil([&] {
    records = testing::readSyslogRecords(desktop.syslogFile());
    return !records.empty();
  }));
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].priority, LOG_ERR);
  // The text goes in as an argument, not as the format, so a percent sign in a path is logged as
  // it stands.
  EXPECT_EQ(records[0].format, "%s");
  EXPECT_THAT(records[0].message, ::testing::StartsWith("Selenar: could not change Launch at Login: "));
  EXPECT_THAT(records[0].message, HasSubstr(desktop.autostartFolder().string()));
  // Read anew after the failure was logged; the earlier snapshot would show 0 whatever the click
  // did.
  menu = item.menu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(checkMark(*menu), 0);
  EXPECT_TRUE(selenar.running());
}

}  // namespace
}  // namespace selenar::e2e
