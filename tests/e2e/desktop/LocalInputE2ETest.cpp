// The real Selenar in a throwaway desktop session against local files that are not what they
// should be: it starts, keeps answering, tells the user what could not be stored, and quits
// with status 0 however many times it is asked to.
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <fstream>
#include <functional>
#include <map>

#include "tests/e2e/desktop/DesktopSession.h"

namespace selenar::e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

constexpr int highlightFullToggle = 0;  // its place in the Settings submenu

class LocalInputE2E : public ::testing::Test {
 public:
  fs::path settingsFile() const { return desktop.configHome() / "Selenar" / "Selenar.conf"; }
  fs::path autostartEntry() const { return desktop.autostartFolder() / "org.selenar.Selenar.desktop"; }
  fs::path alertFolder() const { return desktop.home() / "alerts"; }

 protected:
  // Started with its alerts answered through files, once its item is on the bus.
  std::pair<SelenarProcess, StatusItemReader> start() {
    fs::create_directories(alertFolder());
    QProcessEnvironment environment;
    environment.insert("SELENAR_ALERT_SCRIPT", QString::fromStdString(alertFolder().string()));
    return desktop.startWithItem(desktop.makeBundle(), environment);
  }

  // The alerts shown so far, once there are `count` of them.
  std::vector<QJsonObject> alertsWhen(std::size_t count) const {
    std::vector<QJsonObject> alerts;
    waitUntil([&] {
      alerts.clear();
      QFile log(QString::fromStdString((alertFolder() / "alerts.jsonl").string()));
      if (!log.open(QIODevice::ReadOnly)) return count == 0;
      for (const QByteArray& line : log.readAll().split('\n')) {
        if (!line.isEmpty()) alerts.push_back(QJsonDocument::fromJson(line).object());
      }
      return alerts.size() >= count;
    });
    return alerts;
  }

  // Exactly one alert: the setting could not be changed, and why, ending in the system's reason
  // and the path it names.
  void expectOneAlert(const std::string& setting, const std::string& reason) const {
    const auto alerts = alertsWhen(1);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].value("message").toString().toStdString(), "\u201C" + setting + "\u201D could not be changed");
    const auto informative = alerts[0].value("informative").toString().toStdString();
    EXPECT_TRUE(informative.ends_with("\n\n" + reason)) << informative;
  }

  // The programs started from now on run as nobody (uid 65534). The session's folders are
  // private to their owner: nobody is let through to the bus, the bundle and the settings, and
  // may write only its alerts.
  void runAsNobody() {
    for (const auto& folder : {desktop.home().parent_path(), desktop.home(), desktop.configHome(),
                               settingsFile().parent_path(), fs::path(desktop.session.runtimeDir().toStdString())}) {
      fs::permissions(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    }
    fs::create_directories(alertFolder());
    fs::permissions(alertFolder(), fs::perms::all);
    fs::permissions(desktop.home() / "faketime",
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read);
    desktop.runAsUser = 65534;
  }

  static int highlightFullMark(const MenuNode& menu) {
    return menu.children[settingsEntry].children[highlightFullToggle].toggleState();
  }
  static int launchAtLoginMark(const MenuNode& menu) { return menu.children[launchAtLoginEntry].toggleState(); }

  // SIGTERM ends it through its quit path: status 0, in time.
  static void expectQuitsCleanly(SelenarProcess& selenar) {
    ASSERT_TRUE(selenar.running());
    ::kill(static_cast<pid_t>(selenar.pid()), SIGTERM);
    ASSERT_TRUE(selenar.waitForExit(10s)) << "it did not quit";
    EXPECT_EQ(selenar.process->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(selenar.process->exitCode(), 0);
  }

  DesktopSession desktop;
};

struct Obstacle {
  const char* name;
  std::function<void(const LocalInputE2E&)> make;
  // The alert's last line: the reason and the path the system named.
  std::function<std::string(const LocalInputE2E&)> reason;
};

void PrintTo(const Obstacle& obstacle, std::ostream* out) { *out << obstacle.name; }

class UnstorableHighlight : public LocalInputE2E, public ::testing::WithParamInterface<Obstacle> {};

// A click on a toggle whose value cannot be stored: one alert with the reason and the file,
// and the check mark goes on showing the stored value (none stored: on).
TEST_P(UnstorableHighlight, TheClickIsToldOnceAndTheCheckMarkShowsTheStoredValue) {
  GetParam().make(*this);
  auto [selenar, item] = start();
  auto menu = DesktopSession::menuWhen(
      item, [](const MenuNode& m) { return m.children.size() > settingsEntry && highlightFullMark(m) == 1; });
  ASSERT_TRUE(menu) << "an unreadable store highlights, as an empty one does";

  ASSERT_TRUE(item.click(menu->children[settingsEntry].children[highlightFullToggle].id));
  expectOneAlert("Highlight Upcoming Full Moon", GetParam().reason(*this));
  menu = item.menu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(highlightFullMark(*menu), 1);
  EXPECT_EQ(alertsWhen(1).size(), 1u) << "told once";
  expectQuitsCleanly(selenar);
}

// The same for the panel colour's radio items: told once, and the stored choice stays chosen.
TEST_F(LocalInputE2E, AnUnstorablePanelColorIsToldOnceAndAutomaticStaysChosen) {
  fs::remove(settingsFile());
  fs::create_directory(settingsFile());
  auto [selenar, item] = start();
  constexpr int automatic = 5, dark = 6;  // their places in the Settings submenu
  auto menu = DesktopSession::menuWhen(item, [](const MenuNode& m) {
    return m.children.size() > settingsEntry && m.children[settingsEntry].children.size() == 8;
  });
  ASSERT_TRUE(menu);
  ASSERT_TRUE(item.click(menu->children[settingsEntry].children[dark].id));
  expectOneAlert("Panel Color: Dark", "Is a directory: " + settingsFile().string());
  menu = item.menu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->children[settingsEntry].children[automatic].toggleState(), 1);
  EXPECT_EQ(menu->children[settingsEntry].children[dark].toggleState(), 0);
  expectQuitsCleanly(selenar);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, UnstorableHighlight,
    ::testing::Values(
        Obstacle{"SettingsFileIsAFolder",
                 [](const LocalInputE2E& t) {
                   fs::remove(t.settingsFile());
                   fs::create_directory(t.settingsFile());
                 },
                 [](const LocalInputE2E& t) { return "Is a directory: " + t.settingsFile().string(); }},
        Obstacle{"SettingsFolderIsAFile",
                 [](const LocalInputE2E& t) {
                   fs::remove_all(t.settingsFile().parent_path());
                   std::ofstream(t.settingsFile().parent_path()) << "not a folder";
                 },
                 [](const LocalInputE2E& t) { return "Not a directory: " + t.settingsFile().parent_path().string(); }},
        Obstacle{"SettingsFileIsAFifo",
                 [](const LocalInputE2E& t) {
                   fs::remove(t.settingsFile());
                   ASSERT_EQ(::mkfifo(t.settingsFile().c_str(), 0600), 0);
                 },
                 [](const LocalInputE2E& t) { return "Not a regular file: " + t.settingsFile().string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// As an unprivileged user (nobody) whose settings file and folder belong to someone else: the
// file can be read, not written. The click is told with the system's reason; the stored value
// stays and shows.
TEST_F(LocalInputE2E, AsAnUnprivilegedUserAStoreThatCannotBeWrittenIsToldAndKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
  { std::ofstream(settingsFile(), std::ios::app) << "highlightFullMoon=false\n"; }
  runAsNobody();

  auto [selenar, item] = start();
  auto menu = DesktopSession::menuWhen(
      item, [](const MenuNode& m) { return m.children.size() > settingsEntry && highlightFullMark(m) == 0; });
  ASSERT_TRUE(menu) << "the stored value (off) shows";
  ASSERT_TRUE(item.click(menu->children[settingsEntry].children[highlightFullToggle].id));
  expectOneAlert("Highlight Upcoming Full Moon", "Permission denied: " + settingsFile().string());
  menu = item.menu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(highlightFullMark(*menu), 0) << "still the stored value";
  std::ifstream stored(settingsFile());
  const std::string text((std::istreambuf_iterator<char>(stored)), std::istreambuf_iterator<char>());
  EXPECT_THAT(text, HasSubstr("highlightFullMoon=false"));
  expectQuitsCleanly(selenar);
}

// Without HOME (and XDG_CONFIG_HOME) the settings live in the home folder of the account's
// entry in the password database, never under the working folder: for nobody that is a folder
// it cannot make, and the alert names it.
TEST_F(LocalInputE2E, WithoutHomeTheAccountsHomeFolderIsUsed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
  const passwd* account = ::getpwuid(65534);
  ASSERT_NE(account, nullptr);
  const fs::path accountHome = account->pw_dir;
  if (fs::exists(accountHome)) GTEST_SKIP() << "nobody's home folder " << accountHome << " exists here";
  runAsNobody();
  fs::create_directories(alertFolder());
  QProcessEnvironment environment;
  environment.insert("SELENAR_ALERT_SCRIPT", QString::fromStdString(alertFolder().string()));
  environment.insert("HOME", "-");
  environment.insert("XDG_CONFIG_HOME", "-");
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);
  auto menu = DesktopSession::menuWhen(
      item, [](const MenuNode& m) { return m.children.size() > settingsEntry && highlightFullMark(m) == 1; });
  ASSERT_TRUE(menu);
  ASSERT_TRUE(item.click(menu->children[settingsEntry].children[highlightFullToggle].id));
  // The offer to move into that home's Applications folder comes first (declined); then the
  // failed change names the first folder on the way that cannot be made.
  const auto alerts = alertsWhen(2);
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_THAT(alerts[0].value("message").toString().toStdString(), HasSubstr("Applications"));
  const auto informative = alerts[1].value("informative").toString().toStdString();
  EXPECT_THAT(informative, HasSubstr(": " + accountHome.string())) << informative;
  expectQuitsCleanly(selenar);
}

// The private temporary folder as an unprivileged user (nobody) sees it, with XDG_RUNTIME_DIR
// unset so that the cache candidate counts. At launch Selenar sweeps the working folders that
// dead installs left there; it does so only in a folder no other account can change, reached
// without following a link, and changes the mode of nothing it did not make.
struct TemporaryLayout {
  const char* name;
  // Makes the folders below `cache` (nobody's XDG_CACHE_HOME) and `elsewhere`; returns the
  // folder in which the dead install's working folder is planted.
  std::function<fs::path(const fs::path& cache, const fs::path& elsewhere)> make;
  bool swept;
};

void PrintTo(const TemporaryLayout& layout, std::ostream* out) { *out << layout.name; }

class TemporaryFolderAsNobody : public LocalInputE2E, public ::testing::WithParamInterface<TemporaryLayout> {};

constexpr uid_t nobody = 65534;
constexpr uid_t anotherAccount = 65533;

fs::path folderOf(const fs::path& folder, mode_t mode, uid_t owner = nobody) {
  fs::create_directories(folder);
  if (::chown(folder.c_str(), owner, owner) != 0 || ::chmod(folder.c_str(), mode) != 0) {
    throw std::runtime_error("cannot set up " + folder.string());
  }
  return folder;
}

// Type, mode and owner of every item below `folder`, links not followed.
std::map<std::string, std::string> statesBelow(const fs::path& folder) {
  std::map<std::string, std::string> states;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    struct stat info {};
    if (::lstat(entry->path().c_str(), &info) != 0) continue;
    states[entry->path().string()] = std::to_string(info.st_mode) + " " + std::to_string(info.st_uid);
  }
  return states;
}

TEST_P(TemporaryFolderAsNobody, OnlyAFolderNoOneElseControlsIsSwept) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run the program as another user";
  runAsNobody();
  const fs::path cache = folderOf(desktop.home() / "nobody-cache", 0700);
  const fs::path elsewhere = folderOf(desktop.home() / "elsewhere", 0755);
  const fs::path planted = folderOf(GetParam().make(cache, elsewhere) / "Selenar-update-999999999", 0700);
  { std::ofstream(planted / "left-over") << "x"; }
  auto before = statesBelow(cache);
  before.merge(statesBelow(elsewhere));

  QProcessEnvironment environment;
  environment.insert("SELENAR_ALERT_SCRIPT", QString::fromStdString(alertFolder().string()));
  environment.insert("XDG_RUNTIME_DIR", "-");
  environment.insert("XDG_CACHE_HOME", QString::fromStdString(cache.string()));
  auto [selenar, item] = desktop.startWithItem(desktop.makeBundle(), environment);  // the sweep comes first

  auto after = statesBelow(cache);
  after.merge(statesBelow(elsewhere));
  if (GetParam().swept) {
    EXPECT_FALSE(fs::exists(planted));
    std::erase_if(before, [&](const auto& item) { return item.first.starts_with(planted.string()); });
  }
  // fontconfig and the like keep their own caches beside Selenar's folder.
  std::erase_if(after, [&](const auto& item) { return !before.contains(item.first); });
  EXPECT_EQ(after, before) << "something outside was swept, moved or re-moded";
  expectQuitsCleanly(selenar);
}

INSTANTIATE_TEST_SUITE_P(Layouts, TemporaryFolderAsNobody,
                         ::testing::Values(TemporaryLayout{"OwnPrivateFolder",
                                                           [](const fs::path& cache, const fs::path&) {
                                                             folderOf(cache / "Selenar", 0700);
                                                             return folderOf(cache / "Selenar" / "tmp", 0700);
                                                           },
                                                           true},
                                           TemporaryLayout{"ParentOfAnotherAccount",
                                                           [](const fs::path& cache, const fs::path&) {
                                                             folderOf(cache / "Selenar", 0755, anotherAccount);
                                                             return folderOf(cache / "Selenar" / "tmp", 0700);
                                                           },
                                                           false},
                                           TemporaryLayout{"ParentWritableByAll",
                                                           [](const fs::path& cache, const fs::path&) {
                                                             folderOf(cache / "Selenar", 0777, 0);
                                                             return folderOf(cache / "Selenar" / "tmp", 0700);
                                                           },
                                                           false},
                                           TemporaryLayout{"LinkedFolder",
                                                           [](const fs::path& cache, const fs::path& elsewhere) {
                                                             folderOf(cache / "Selenar", 0700);
                                                             fs::create_directory_symlink(elsewhere,
                                                                                          cache / "Selenar" / "tmp");
                                                             return elsewhere;
                                                           },
                                                           false},
                                           TemporaryLayout{"LinkedParent",
                                                           [](const fs::path& cache, const fs::path& elsewhere) {
                                                             fs::create_directory_symlink(elsewhere, cache / "Selenar");
                                                             return folderOf(elsewhere / "tmp", 0700);
                                                           },
                                                           false}),
                         [](const auto& info) { return std::string(info.param.name); });

class UnreadableAutostartEntry : public LocalInputE2E, public ::testing::WithParamInterface<Obstacle> {};

// An autostart entry that is a FIFO or leads to /dev/zero: every refresh reads it without
// blocking or reading without end (it counts as no entry), and Launch at Login does not
// replace it but says why.
TEST_P(UnreadableAutostartEntry, CountsAsNoEntryAndIsNeverReplaced) {
  fs::create_directories(desktop.autostartFolder());
  GetParam().make(*this);
  const auto kind = fs::symlink_status(autostartEntry()).type();
  auto [selenar, item] = start();
  auto menu = DesktopSession::menuWhen(item, [](const MenuNode& m) { return m.children.size() > settingsEntry; });
  ASSERT_TRUE(menu);
  EXPECT_EQ(launchAtLoginMark(*menu), 0);

  ASSERT_TRUE(item.click(menu->children[launchAtLoginEntry].id));
  expectOneAlert("Launch at Login", GetParam().reason(*this));
  menu = item.menu();
  ASSERT_TRUE(menu);
  EXPECT_EQ(launchAtLoginMark(*menu), 0);
  EXPECT_EQ(fs::symlink_status(autostartEntry()).type(), kind) << "left as it was";
  expectQuitsCleanly(selenar);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, UnreadableAutostartEntry,
    ::testing::Values(
        Obstacle{"Fifo", [](const LocalInputE2E& t) { ASSERT_EQ(::mkfifo(t.autostartEntry().c_str(), 0600), 0); },
                 [](const LocalInputE2E& t) { return "Not a regular file: " + t.autostartEntry().string(); }},
        Obstacle{"LinkToDevZero", [](const LocalInputE2E& t) { fs::create_symlink("/dev/zero", t.autostartEntry()); },
                 [](const LocalInputE2E& t) { return "Not a regular file: " + t.autostartEntry().string(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// SIGTERM and SIGINT sent again and again until the process is gone, so that some arrive while
// it quits and while it tears down: it still ends through its quit path, with status 0.
TEST_F(LocalInputE2E, RepeatedTerminationSignalsWhileQuittingChangeNothing) {
  for (const int signalNumber : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signalNumber == SIGTERM ? "SIGTERM" : "SIGINT");
    auto [selenar, item] = start();
    const auto pid = static_cast<pid_t>(selenar.pid());
    ASSERT_GT(pid, 0);
    // QProcess reaps the child only in this thread, so while it counts as running the pid is
    // still its own.
    const bool ended = waitUntil([&] {
      if (!selenar.running()) return true;
      ::kill(pid, signalNumber);
      return selenar.process->waitForFinished(1) || !selenar.running();
    });
    ASSERT_TRUE(ended);
    EXPECT_EQ(selenar.process->exitStatus(), QProcess::NormalExit) << "ended by the signal";
    EXPECT_EQ(selenar.process->exitCode(), 0);
  }
}

}  // namespace
}  // namespace selenar::e2e
