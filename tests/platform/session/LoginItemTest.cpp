/*
 * Checks how a login item is kept as a desktop entry in an autostart folder, working on real files
 * in a temporary directory. The fixture builds a script laid out as a bundle's program and a login
 * item that points at it. The tests then register the item, alter the entry's text by hand and ask
 * the same object again, so its status must come from the file and not from memory. Two tests let
 * gio launch the entry; the script then writes how it was started to the file named by MARKER.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>

#include "platform/ports/LoginItem.h"
#include "platform/ports/SystemError.h"
#include "platform/session/DesktopEntry.h"
#include "platform/session/XdgAutostartLoginItem.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/ThrowawayHome.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using test::readText;
using test::writeText;

// An executable that records the path it was started by in $MARKER.
fs::path makeExecutable(const fs::path& path) {
  // A fresh temporary directory has none of the bundle's folders yet, and folders that do exist
  // are no error, so a test may ask for the same executable again.
  fs::create_directories(path.parent_path());
  // printf adds no newline, so the marker's text equals the path with nothing to trim. The quotes
  // keep spaces and shell characters in the path whole.
  writeText(path, "#!/bin/sh\nprintf '%s' \"$0\" > \"$MARKER\"\n");
  // The kernel needs the execute bit to start the script, and sh needs the read bit to read it.
  fs::permissions(path, fs::perms::owner_all);
  return path;
}

// Nothing below the root is made by the fixture itself until a helper is called, so a test can
// tell which folders the login item created.
class LoginItemTest : public ::testing::Test {
 protected:
  fs::path root() const { return fs::path(temp.path().toStdString()); }
  // Neither "config" nor "autostart" exists at first: a registration has to make both, and a
  // refused one can be checked to leave neither.
  fs::path folder() const { return root() / "config" / "autostart"; }
  // An empty optional stands for a program whose path is not known. No arguments are passed, so
  // the entry starts the bare program.
  XdgAutostartLoginItem item(const std::optional<fs::path>& executable) const {
    return XdgAutostartLoginItem(folder(), "org.selenar.Selenar", executable);
  }
  // The item as the application makes it: its entry starts the program with the login option.
  XdgAutostartLoginItem loginStarting(const fs::path& executable) const {
    // Folder and identifier are the same as in item(), so both kinds share one entry file. The
    // tests use this to let one write an entry that the other then judges.
    return XdgAutostartLoginItem(folder(), "org.selenar.Selenar", executable, {"--at-login"});
  }
  // The default gives <root>/Apps/Selenar.app/Contents/Linux/Selenar. Another bundle folder gives
  // a second copy of the same application at a different path.
  fs::path bundleExecutable(const std::string& bundleFolder = "Apps/Selenar.app") const {
    return makeExecutable(root() / bundleFolder / "Contents" / "Linux" / "Selenar");
  }

  QTemporaryDir temp;
};

TEST_F(LoginItemTest, WithoutAnExecutableNothingCanBeFound) {
  EXPECT_EQ(item(std::nullopt).status(), LoginItemStatus::notFound);
  // A path that was given but has no file behind it counts the same as no path.
  EXPECT_EQ(item(root() / "missing" / "Selenar").status(), LoginItemStatus::notFound);
  auto bundleless = item(std::nullopt);
  EXPECT_THROW(bundleless.registerItem(), SystemError);
  // The refusal comes before the folder is made, so a failed registration leaves no trace.
  EXPECT_FALSE(fs::exists(folder()));
}

TEST_F(LoginItemTest, AnIdentifierThatIsNoFileNameIsRefused) {
  // The executable is a good one, which leaves the identifier as the sole ground for refusing.
  const auto executable = bundleExecutable();
  // From the autostart folder "../../escape" would land in the root itself. The others are an
  // empty name, one with a separator, one that would be a hidden file and one with a space.
  for (const std::string identifier : {"", "../../escape", "org/selenar", ".hidden", "org.selenar.Sel enar"}) {
    SCOPED_TRACE(identifier);
    XdgAutostartLoginItem login(folder(), identifier, executable);
    EXPECT_EQ(login.status(), LoginItemStatus::notFound);
    EXPECT_THROW(login.registerItem(), SystemError);
    // Removing refuses a bad identifier too, unlike removing a well-named entry that is not there,
    // which passes quietly.
    EXPECT_THROW(login.unregisterItem(), SystemError);
  }
  EXPECT_FALSE(fs::exists(root() / "config"));
}

TEST_F(LoginItemTest, RegisterWritesAnEntryInForceAndUnregisterRemovesIt) {
  auto login = item(bundleExecutable());
  EXPECT_EQ(login.status(), LoginItemStatus::notRegistered);

  login.registerItem();  // the folder does not exist yet
  EXPECT_EQ(login.status(), LoginItemStatus::enabled);
  EXPECT_EQ(login.entryPath(), folder() / "org.selenar.Selenar.desktop");
  // The entry is read back from disk, and at() throws when a key is missing, so an absent line
  // fails the test as a wrong value does.
  const auto group = DesktopEntry::readGroup(login.entryPath());
  EXPECT_EQ(group.at("Type"), "Application");
  EXPECT_EQ(group.at("Name"), "Selenar");
  EXPECT_EQ(group.at("X-GNOME-Autostart-enabled"), "true");
  EXPECT_EQ(group.count("Hidden"), 0u);
  // Nothing but the entry is left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder()), fs::directory_iterator()), 1);

  login.registerItem();  // again: replaces it in place
  EXPECT_EQ(login.status(), LoginItemStatus::enabled);

  login.unregisterItem();
  EXPECT_FALSE(fs::exists(login.entryPath()));
  EXPECT_EQ(login.status(), LoginItemStatus::notRegistered);
  // Removing an entry that is already gone is no error.
  EXPECT_NO_THROW(login.unregisterItem());
}

TEST_F(LoginItemTest, EntryCarriesACommentAndTheBundlesIconWhenThereIsOne) {
  auto without = item(bundleExecutable());
  without.registerItem();
  auto group = DesktopEntry::readGroup(without.entryPath());
  EXPECT_FALSE(group.at("Comment").empty());
  EXPECT_EQ(group.count("Icon"), 0u) << "no icon file, no Icon line";

  // The icon is found from the program's place: Contents/Linux/Selenar goes with
  // Contents/Resources/Selenar.svg.
  const fs::path icon = root() / "Apps/Selenar.app/Contents/Resources/Selenar.svg";
  fs::create_directories(icon.parent_path());
  std::ofstream(icon) << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  // The same object registers again after the icon appeared, so the icon has to be looked up at
  // registration and not when the item is built.
  without.registerItem();
  group = DesktopEntry::readGroup(without.entryPath());
  EXPECT_EQ(group.at("Icon"), icon.string());
}

TEST_F(LoginItemTest, AnEntryTheUserTurnedOffRequiresApprovalUntilRegisteredAgain) {
  // Either key alone switches the entry off, and "1" counts as true just as the word does.
  const std::vector<std::string> switchedOff = {"Hidden=true", "X-GNOME-Autostart-enabled=false", "Hidden=1"};
  for (const auto& line : switchedOff) {
    SCOPED_TRACE(line);
    auto login = item(bundleExecutable());
    login.registerItem();
    auto text = readText(login.entryPath());
    // The registered entry already has the X-GNOME line, so its value is changed in place. It has
    // no Hidden line, so that one is added at the end.
    if (line.rfind("X-GNOME", 0) == 0) {
      // 30 is the length of "X-GNOME-Autostart-enabled=true". Were the line missing, find would
      // give npos and replace would throw.
      text.replace(text.find("X-GNOME-Autostart-enabled=true"), 30, line);
    } else {
      text += line + "\n";
    }
    writeText(login.entryPath(), text);
    EXPECT_EQ(login.status(), LoginItemStatus::requiresApproval);
    login.registerItem();
    EXPECT_EQ(login.status(), LoginItemStatus::enabled);
  }
}

TEST_F(LoginItemTest, AnEntryThatStartsAnotherCopyIsNotThisOnesRegistration) {
  // Both copies use one identifier and so one entry path. Status must compare the program the
  // entry starts, not just see that the file exists.
  auto old = item(bundleExecutable("Downloads/Selenar.app"));
  old.registerItem();
  auto moved = item(bundleExecutable("Applications/Selenar.app"));
  EXPECT_EQ(moved.status(), LoginItemStatus::notRegistered);
  moved.registerItem();
  EXPECT_EQ(moved.status(), LoginItemStatus::enabled);
  // The quote is never closed, so no program can be read from the line. Status reports that as not
  // registered and does not throw.
  writeText(moved.entryPath(), "[Desktop Entry]\nType=Application\nExec=\"unterminated\n");
  EXPECT_EQ(moved.status(), LoginItemStatus::notRegistered);
}

std::optional<std::vector<std::string>> execArguments(const fs::path& entry) {
  // An empty optional compares unequal to any vector, so a caller's EXPECT_EQ fails cleanly
  // without looking inside.
  return DesktopEntry::splitExecLine(DesktopEntry::readGroup(entry).at("Exec"));
}

TEST_F(LoginItemTest, TheEntryStartsTheProgramWithItsArguments) {
  // The space in the folder name would split an unquoted path into two arguments.
  const auto executable = bundleExecutable("My Apps/Selenar.app");
  auto login = loginStarting(executable);
  login.registerItem();
  EXPECT_EQ(login.status(), LoginItemStatus::enabled);
  EXPECT_EQ(execArguments(login.entryPath()), (std::vector<std::string>{executable.string(), "--at-login"}));
}

// An entry an earlier version wrote starts the program without the option: it still counts as
// Launch at Login, and the launch's keepCurrent rewrites it with the option, nothing else.
TEST_F(LoginItemTest, AnEntryOfAnEarlierVersionStaysEnabledAndIsBroughtUpToDate) {
  const auto executable = bundleExecutable();
  // Registering without the option gives the older form of the entry, at the path that the item
  // below reads.
  item(executable).registerItem();
  auto login = loginStarting(executable);
  const auto earlier = readText(login.entryPath());
  EXPECT_EQ(login.status(), LoginItemStatus::enabled);

  login.keepCurrent();
  EXPECT_EQ(login.status(), LoginItemStatus::enabled);
  EXPECT_EQ(execArguments(login.entryPath()), (std::vector<std::string>{executable.string(), "--at-login"}));
  auto expected = earlier;
  const auto exec = expected.find("Exec=");
  // The option goes just before the newline that ends the Exec line, and the whole text is
  // compared, so a change to another line would show.
  expected.insert(expected.find('\n', exec), " \"--at-login\"");
  EXPECT_EQ(readText(login.entryPath()), expected);

  // A current entry is left as it is: not even written again.
  struct stat before {};
  // A second write would leave the same text, so the inode number is compared instead.
  ASSERT_EQ(::stat(login.entryPath().c_str(), &before), 0);
  login.keepCurrent();
  struct stat after {};
  ASSERT_EQ(::stat(login.entryPath().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "an atomic write would have made a new file";
}

// keepCurrent touches nothing that is not this copy's enabled entry.
TEST_F(LoginItemTest, KeepCurrentLeavesEveryOtherEntryAsItIs) {
  const auto executable = bundleExecutable();
  auto login = loginStarting(executable);
  login.keepCurrent();
  EXPECT_FALSE(fs::exists(login.entryPath())) << "no entry: none is made";
  fs::create_directories(folder());

  // The first entry starts this very program but is switched off, the second starts a program
  // elsewhere, and the third cannot be split into a program at all.
  const std::vector<std::pair<std::string, std::string>> others = {
      {"TurnedOff", "[Desktop Entry]\nType=Application\nExec=\"" + executable.string() + "\"\nHidden=true\n"},
      {"AnotherCopy", "[Desktop Entry]\nType=Application\nExec=\"/opt/Other.app/Contents/Linux/Selenar\"\n"},
      {"Unreadable", "[Desktop Entry]\nType=Application\nExec=\"unterminated\n"},
  };
  for (const auto& [name, text] : others) {
    SCOPED_TRACE(name);
    writeText(login.entryPath(), text);
    login.keepCurrent();
    EXPECT_EQ(readText(login.entryPath()), text);
  }
}

// The session's launcher passes the option on.
TEST_F(LoginItemTest, TheSessionLauncherPassesTheArguments) {
  ASSERT_TRUE(fs::exists("/usr/bin/gio")) << "gio (libglib2.0-bin) is needed";
  const auto executable = root() / "Apps/Selenar.app/Contents/Linux/Selenar";
  fs::create_directories(executable.parent_path());
  // printf repeats its format for each argument, so a start with the option gives
  // "<path>|--at-login|", and a missing or extra argument changes the text.
  writeText(executable, "#!/bin/sh\nprintf '%s|' \"$0\" \"$@\" > \"$MARKER\"\n");
  fs::permissions(executable, fs::perms::owner_all);
  auto login = loginStarting(executable);
  login.registerItem();
  const auto marker = root() / "started-as";
  // gio hands its environment on, which is how the script learns MARKER. The bus address names a
  // socket that does not exist, which keeps the launch away from the session the tests run in.
  testing::ChildProcess gio(
      {"/usr/bin/gio", "launch", login.entryPath().string()},
      {{"MARKER", marker.string()}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (root() / "no-bus").string()}});
  const auto status = gio.wait();
  ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << gio.readAll();
  // The shell creates the marker before printf fills it, so the wait is for text and not for the
  // file.
  testing::waitUntil([&] { return !readText(marker).empty(); });
  EXPECT_EQ(readText(marker), executable.string() + "|--at-login|");
}

TEST_F(LoginItemTest, FailuresThrowWithTheReasonAndThePath) {
  auto login = item(bundleExecutable());
  fs::create_directories(folder().parent_path());
  // A plain file in the folder's place makes creating the folder fail.
  writeText(folder(), "a file where the folder belongs");
  try {
    login.registerItem();
    FAIL() << "register succeeded";
  } catch (const SystemError& error) {
    EXPECT_THAT(error.what(), HasSubstr(folder().string()));
    // The system's reason depends on which step meets the file first, so either wording passes.
    EXPECT_THAT(error.what(), ::testing::AnyOf(HasSubstr("Not a directory"), HasSubstr("File exists")));
  }
  EXPECT_EQ(login.status(), LoginItemStatus::notRegistered);

  // An entry path taken by a folder can be neither replaced nor removed.
  fs::remove(folder());
  // The folder must not be empty: an empty one could be removed like a file, and unregistering
  // would then succeed.
  fs::create_directories(login.entryPath() / "inside");
  EXPECT_THROW(login.registerItem(), SystemError);
  EXPECT_EQ(login.status(), LoginItemStatus::notRegistered);
  try {
    login.unregisterItem();
    FAIL() << "unregister succeeded";
  } catch (const SystemError& error) {
    EXPECT_THAT(error.what(), HasSubstr(login.entryPath().string()));
  }
}

// The session's own launcher (GLib, through gio launch) starts exactly the registered file.
// Paths holding % are left out: GLib checks that the program exists before it undoes %%, so it
// refuses such an entry although the format allows it.
TEST_F(LoginItemTest, TheSessionLauncherStartsExactlyThatExecutable) {
  ASSERT_TRUE(fs::exists("/usr/bin/gio")) << "gio (libglib2.0-bin) is needed";
  // The names hold what an Exec line or a shell could misread: spaces, quotes, backticks, dollar
  // signs, backslashes and operators. In the fourth, C++ escaping doubles each backslash, so the
  // folder on disk is "back\slash \\".
  const std::vector<std::string> bundleFolders = {
      "My Apps/Selenar.app",          "q\"u'o`te/Selenar.app",       "$HOME ${x} $(id)/Selenar.app",
      "back\\slash \\\\/Selenar.app", "a;b&c|d>e<f~*?#/Selenar.app",
  };
  for (const auto& bundleFolder : bundleFolders) {
    SCOPED_TRACE(bundleFolder);
    const auto executable = bundleExecutable(bundleFolder);
    auto login = item(executable);
    login.registerItem();
    const auto marker = root() / "started-as";
    // A marker left by the round before would end the wait at once with the old path.
    fs::remove(marker);
    testing::ChildProcess gio(
        {"/usr/bin/gio", "launch", login.entryPath().string()},
        {{"MARKER", marker.string()}, {"DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (root() / "no-bus").string()}});
    const auto status = gio.wait();
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << gio.readAll();
    // gio returns once the program is spawned; it writes the marker soon after.
    testing::waitUntil([&] { return !readText(marker).empty(); });
    EXPECT_EQ(readText(marker), executable.string());
  }
}

}  // namespace
}  // namespace selenar
