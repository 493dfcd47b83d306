/*
 * Tests the settings store that keeps its values in an INI file through QSettings: reads give
 * nullopt for an absent or unusable value, writes reach the file at once, and a failed write
 * throws a SystemError with the reason and the path. The fixture gives each test an empty folder
 * and a path in it with no file yet; tests fill that path by hand or through a store and read it
 * back, often through another store. The last two tests use no folder: they set HOME and
 * XDG_CONFIG_HOME, which hold for the whole process, and check the default path that results.
 */
#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include "platform/files/HomeFolder.h"
#include "platform/ports/Settings.h"
#include "platform/settings/IniSettings.h"
#include "platform/ports/SystemError.h"

namespace selenar {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("selenar-settings-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = folder / "Selenar.conf";

  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  void writeFile(const std::string& text) { std::ofstream(file) << text; }
};

TEST_F(SettingsTest, TellsAnAbsentKeyFromAStoredFalse) {
  IniSettings settings(file);
  EXPECT_EQ(settings.boolValue("highlightFullMoon"), std::nullopt);
  settings.setBool("highlightFullMoon", false);
  EXPECT_EQ(settings.boolValue("highlightFullMoon"), false);
  EXPECT_EQ(IniSettings(file).boolValue("highlightFullMoon"), false);  // persisted
  EXPECT_EQ(settings.boolValue("highlightNewMoon"), std::nullopt);
}

TEST_F(SettingsTest, SeesWhatAnotherWriterChanged) {
  IniSettings reader(file);
  EXPECT_EQ(reader.boolValue("highlightNewMoon"), std::nullopt);
  // The reader has already looked for the file and found none; a second, temporary store now
  // creates it.
  IniSettings(file).setBool("highlightNewMoon", true);
  EXPECT_EQ(reader.boolValue("highlightNewMoon"), true);
}

// A store that has read the file once looks at it again at every read: whatever replaced or
// rewrote it since is what the next read gives.
TEST_F(SettingsTest, AStoreThatReadTheFileSeesEveryLaterChangeOfIt) {
  struct Case {
    const char* name;
    std::function<void()> change;
    std::optional<bool> reads;
  };
  // The file read first has 32 bytes, the rewritten one 34 and the renamed one 31, so QSettings
  // sees a change even when the times are equal.
  const Case cases[] = {
      // QSettings itself tells a rewrite by its size and time in milliseconds, so the sizes differ.
      {"rewritten in place", [&] { writeFile("[General]\nhighlightFullMoon=false\n"); }, false},
      {"replaced by a renamed new file",
       [&] {
         std::ofstream(folder / "new.conf") << "[General]\nhighlightFullMoon=no\n";
         std::filesystem::rename(folder / "new.conf", file);
       },
       false},
      {"removed", [&] { std::filesystem::remove(file); }, std::nullopt},
      {"replaced by a FIFO",
       [&] {
         std::filesystem::remove(file);
         ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
       },
       std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file);
    writeFile("[General]\nhighlightFullMoon=yes\n");
    IniSettings settings(file);
    ASSERT_EQ(settings.boolValue("highlightFullMoon"), true);
    // After a second read of the unchanged file the store is in the state where a copy it kept
    // could wrongly answer once the file changes.
    ASSERT_EQ(settings.boolValue("highlightFullMoon"), true);
    c.change();
    EXPECT_EQ(settings.boolValue("highlightFullMoon"), c.reads);
  }
  std::filesystem::remove_all(file);
}

TEST_F(SettingsTest, ReadsValuesEditedByHand) {
  writeFile("[General]\nhighlightFullMoon=false\nskipUserApplicationsInstall=true\n"
            "UpdateManifestURL=https://example.test/a,b/appcast.json\n");
  IniSettings settings(file);
  EXPECT_EQ(settings.boolValue("highlightFullMoon"), false);
  EXPECT_EQ(settings.boolValue("skipUserApplicationsInstall"), true);
  // QSettings splits an unquoted value at its commas, here into two parts, so the store has to
  // give the text back as one, comma included.
  EXPECT_EQ(settings.stringValue("UpdateManifestURL"), "https://example.test/a,b/appcast.json");
  EXPECT_EQ(settings.stringValue("missing"), std::nullopt);
}

TEST_F(SettingsTest, StoredTextReadsBackAsWrittenAlsoInANewStore) {
  IniSettings settings(file);
  settings.setString("panelAppearance", "dark");
  settings.setString("note", "a, b; c");  // a comma must not turn it into a list
  EXPECT_EQ(IniSettings(file).stringValue("panelAppearance"), "dark");
  EXPECT_EQ(IniSettings(file).stringValue("note"), "a, b; c");
}

TEST_F(SettingsTest, BooleansReadAsTheWordsAPersonWrites) {
  struct Case {
    const char* written;
    // Case does not matter but the whole word does: yess and truefalse begin with a known word and
    // still give nullopt.
    std::optional<bool> read;
  };
  const Case cases[] = {
      {"true", true}, {"TRUE", true}, {"yes", true}, {"Yes", true}, {"on", true}, {"ON", true}, {"1", true},
      {"false", false}, {"False", false}, {"no", false}, {"NO", false}, {"off", false}, {"Off", false}, {"0", false},
      {"\"no\"", false},  // quoted, as QSettings reads a quoted value
      {"nein", std::nullopt}, {"2", std::nullopt}, {"", std::nullopt}, {"yess", std::nullopt}, {"truefalse", std::nullopt},
  };
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    // A file of its own for each: QSettings shares what it read of a file between instances
    // and would not notice a rewrite of the same size within its clock's tick.
    const auto caseFile = folder / ("case" + std::to_string(index++) + ".conf");
    std::ofstream(caseFile) << "[General]\nhighlightFullMoon=" << c.written << "\n";
    EXPECT_EQ(IniSettings(caseFile).boolValue("highlightFullMoon"), c.read);
  }
}

// What sits at the settings path when it is not a plain file: nothing blocks, every read is
// empty, and a write says why it failed, names the file, and stores nothing.
TEST_F(SettingsTest, SomethingOtherThanARegularFileIsNeitherReadNorReplaced) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&)> make;
    const char* reason;
  };
  const Case cases[] = {
      {"a FIFO", [](const auto& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "Not a regular file"},
      {"a link to /dev/zero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); }, "Not a regular file"},
      {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, "Is a directory"},
      {"a file over the size limit",
       [](const auto& path) {
         // The valid line comes first, so a reader that stopped at the limit instead of refusing
         // the file would return false, not nullopt.
         std::ofstream(path) << "[General]\nhighlightFullMoon=false\n" << std::string(IniSettings::maximumFileSize, '#');
       },
       "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(file);
    c.make(file);
    IniSettings settings(file);
    EXPECT_EQ(settings.boolValue("highlightFullMoon"), std::nullopt);
    EXPECT_EQ(settings.stringValue("UpdateManifestURL"), std::nullopt);
    try {
      settings.setBool("highlightFullMoon", false);
      ADD_FAILURE() << "the value was reported as stored";
    } catch (const SystemError& error) {
      EXPECT_EQ(std::string(error.what()), std::string(c.reason) + ": " + file.string());
    }
    EXPECT_EQ(settings.boolValue("highlightFullMoon"), std::nullopt);
  }
  std::filesystem::remove_all(file);
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeIsNamedWithTheReason) {
  std::ofstream(folder / "config") << "a file where the folder should be";
  // The parent config is a file, so the folder config/Selenar cannot be created; the message names
  // that folder rather than the settings file in it.
  IniSettings settings(folder / "config" / "Selenar" / "Selenar.conf");
  try {
    settings.setBool("highlightNewMoon", false);
    ADD_FAILURE() << "the value was reported as stored";
  } catch (const SystemError& error) {
    EXPECT_EQ(std::string(error.what()), "Not a directory: " + (folder / "config" / "Selenar").string());
  }
  EXPECT_EQ(settings.boolValue("highlightNewMoon"), std::nullopt);
}

// Permissions only bind an unprivileged user: each case runs in a child that is one (root's
// child becomes nobody), against a store that child cannot read or write.
TEST_F(SettingsTest, AnUnreadableOrReadOnlyStoreKeepsItsValueAndSaysWhy) {
  struct Case {
    const char* name;
    // 0 means that no file is made. With 0200 the owner may write but not read, and the write is
    // refused all the same.
    mode_t fileMode;    // the settings file's
    // 0777 lets the child create and replace entries, so in the first two cases the refusal comes
    // from the file's own mode; 0555 bars making a new file.
    mode_t folderMode;  // its folder's
  };
  const Case cases[] = {
      {"unreadable file", 0200, 0777},
      {"read-only file", 0444, 0777},
      {"read-only folder, no file yet", 0, 0555},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    if (c.fileMode != 0) {
      writeFile("[General]\nhighlightFullMoon=true\n");
      ::chmod(file.c_str(), c.fileMode);
    }
    ::chmod(folder.c_str(), c.folderMode);

    // The pipe carries the outcome back, as a failed expectation in the forked child would be
    // recorded only in the child's own memory.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(pipeEnds[0]);
      std::string report;
      // Already unprivileged when not root.
      if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
        report = "setuid";
      } else {
        IniSettings settings(file);
        try {
          settings.setBool("highlightFullMoon", false);
          report = "stored";
        } catch (const SystemError& error) {
          report = error.what();
        }
        const auto after = settings.boolValue("highlightFullMoon");
        // The report joins both results, as in "Permission denied: path|true": why the write
        // failed, then what a read still gives.
        report += after ? (*after ? "|true" : "|false") : "|absent";
      }
      // The child ends with _exit straight after this, so it never gets to TearDown, which would
      // delete the folder under the parent.
      [[maybe_unused]] const auto written = ::write(pipeEnds[1], report.data(), report.size());
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    // read gives 0 only when every write end is closed, which is why the parent closed its own
    // first.
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    if (report == "setuid") GTEST_SKIP() << "root here cannot become nobody (uid 65534)";
    // With no file to open, the refusal comes from the folder, so that is the path named.
    const std::string where = c.fileMode == 0 ? folder.string() : file.string();
    // The unreadable file and the missing one both read as absent; the read-only file still holds
    // its true, since nothing was written.
    const std::string expectedAfter = c.fileMode == 0200 ? "|absent" : (c.fileMode == 0 ? "|absent" : "|true");
    EXPECT_EQ(report, "Permission denied: " + where + expectedAfter);
    ::chmod(folder.c_str(), 0755);
  }
}

TEST(SettingsLocation, WithoutHomeTheAccountsFolderAndNeverTheWorkingFolder) {
  // Copied into a string, because the pointer getenv returns may no longer be valid once HOME is
  // changed.
  const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::unsetenv("XDG_CONFIG_HOME");
  // The user database does not depend on the environment, so it gives the expected folder for all
  // three values of HOME below.
  const passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
  // The cast gives the list one element type, as a bare nullptr among string literals would not
  // compile; null stands for HOME unset.
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SCOPED_TRACE(home ? home : "(unset)");
    if (home) {
      ::setenv("HOME", home, 1);
    } else {
      ::unsetenv("HOME");
    }
    EXPECT_EQ(homeFolder(), account->pw_dir);
    EXPECT_EQ(IniSettings::defaultFile(), std::filesystem::path(account->pw_dir) / ".config" / "Selenar" / "Selenar.conf");
  }
  ::setenv("HOME", "/home/someone//", 1);
  EXPECT_EQ(homeFolder(), "/home/someone");
  ::setenv("HOME", saved.c_str(), 1);
}

TEST(SettingsLocation, FollowsXdgConfigHome) {
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  // Selenar/Selenar.conf goes straight below XDG_CONFIG_HOME; .config comes in only with the home
  // folder, as in the next check.
  EXPECT_EQ(IniSettings::defaultFile(), "/somewhere/config/Selenar/Selenar.conf");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(IniSettings::defaultFile(), "/home/someone/.config/Selenar/Selenar.conf");
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace selenar
