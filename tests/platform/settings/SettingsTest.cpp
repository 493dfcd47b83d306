#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSettings>
#include <QVariant>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/files/HomeFolder.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"
#include "platform/settings/IniSettings.h"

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

// A file replaced by one of the same size and modification time (cp -p, rsync -t, tar x) is seen
// at the next read, also by a store that has kept what it read of the old one.
TEST_F(SettingsTest, AReplacementWithTheSameSizeAndTimeIsSeen) {
  struct Case {
    const char* name;
    std::function<void(const std::filesystem::path&, const std::string&)> replace;
  };
  const auto writeWithTime = [](const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::trunc | std::ios::binary) << text;
    const timespec times[2] = {{1577836800, 0}, {1577836800, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
  };
  const Case cases[] = {
      {"rewritten in place with its time set back, as cp -p does", writeWithTime},
      {"a copy with the same time renamed over it, as rsync -t and tar x do",
       [&](const std::filesystem::path& path, const std::string& text) {
         writeWithTime(path.string() + ".new", text);
         std::filesystem::rename(path.string() + ".new", path);
       }},
  };
  std::vector<std::unique_ptr<IniSettings>> stores;
  int index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto path = folder / ("case" + std::to_string(index++) + ".conf");
    writeWithTime(path, "[General]\nhighlightFullMoon=true\n");
    stores.push_back(std::make_unique<IniSettings>(path));
    ASSERT_EQ(stores.back()->boolValue("highlightFullMoon"), true);
  }
  // A store reads a file changed within the last tick of the file clock again at every read;
  // past it, what it read stands until the file's times or identity change.
  std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  index = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& store = *stores[static_cast<std::size_t>(index)];
    const auto path = folder / ("case" + std::to_string(index++) + ".conf");
    ASSERT_EQ(store.boolValue("highlightFullMoon"), true);
    c.replace(path, "[General]\nhighlightFullMoon=no  \n");
    EXPECT_EQ(std::filesystem::file_size(path), std::string("[General]\nhighlightFullMoon=true\n").size());
    EXPECT_EQ(store.boolValue("highlightFullMoon"), false);
  }
}

TEST_F(SettingsTest, ReadsValuesEditedByHand) {
  writeFile(
      "[General]\nhighlightFullMoon=false\nskipUserApplicationsInstall=true\n"
      "UpdateManifestURL=https://example.test/a,b/appcast.json\n");
  IniSettings settings(file);
  EXPECT_EQ(settings.boolValue("highlightFullMoon"), false);
  EXPECT_EQ(settings.boolValue("skipUserApplicationsInstall"), true);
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
      // clang-format off
      {"true", true}, {"TRUE", true}, {"yes", true}, {"Yes", true}, {"on", true}, {"ON", true}, {"1", true},
      {"false", false}, {"False", false}, {"no", false}, {"NO", false}, {"off", false}, {"Off", false}, {"0", false},
      {"\"no\"", false},  // quoted, as QSettings reads a quoted value
      {"nein", std::nullopt}, {"2", std::nullopt}, {"", std::nullopt}, {"yess", std::nullopt}, {"truefalse", std::nullopt},
      // clang-format on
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

std::string contentOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

QVariant qtValue(const std::filesystem::path& path, const char* key) {
  return QSettings(QString::fromStdString(path.string()), QSettings::IniFormat).value(key);
}

// A write changes the key's own line (or adds one to [General]) and leaves every other line of a
// hand-edited file as it was; QSettings reads the result as the store does.
TEST_F(SettingsTest, AWriteChangesOnlyTheKeysLine) {
  const std::string before =
      "; my settings\n"
      "[General]\n"
      "highlightFullMoon = yes   ; keep this\n"
      "UpdateManifestURL=\"https://example.test/a, b\"\n"
      "\n"
      "[Other]\n"
      "x=1\n";
  writeFile(before);
  IniSettings settings(file);
  settings.setBool("highlightFullMoon", false);
  settings.setBool("highlightNewMoon", true);
  settings.setString("lastNotifiedEvent", "2023-12-12T23:32:00Z");
  EXPECT_EQ(contentOf(file),
            "; my settings\n"
            "[General]\n"
            "lastNotifiedEvent=2023-12-12T23:32:00Z\n"
            "highlightNewMoon=true\n"
            "highlightFullMoon=false; keep this\n"
            "UpdateManifestURL=\"https://example.test/a, b\"\n"
            "\n"
            "[Other]\n"
            "x=1\n");
  EXPECT_EQ(qtValue(file, "highlightFullMoon").toString(), "false");
  EXPECT_EQ(qtValue(file, "highlightNewMoon").toString(), "true");
  EXPECT_EQ(qtValue(file, "UpdateManifestURL").toString(), "https://example.test/a, b");
  EXPECT_EQ(qtValue(file, "Other/x").toString(), "1");
  EXPECT_EQ(settings.boolValue("highlightFullMoon"), false);
  EXPECT_EQ(settings.stringValue("UpdateManifestURL"), "https://example.test/a, b");

  std::filesystem::remove(file);
  settings.setBool("highlightFullMoon", true);
  EXPECT_EQ(contentOf(file), "[General]\nhighlightFullMoon=true\n") << "a new file as QSettings would make it";
}

// Text as files earlier versions wrote it through QSettings reads as QSettings reads it; text the
// store writes reads back exactly, in the store and in QSettings.
TEST_F(SettingsTest, TextReadsAsQSettingsWroteItAndQSettingsReadsWhatIsWritten) {
  const std::string texts[] = {
      // clang-format off
      "dark", "a, b; c \"d\"", "@at the start", "@@two", " blanks around ", "tab\there", "line\nbreak",
      "back\\slash", "x=y", "", "\x01" "1", std::string("nul\0" "1", 5), "é ü 月", "emoji 🌕", "\xEF\xBB\xBFmark first",
      "mark \xEF\xBB\xBF inside", "ends with \\", "\"quoted\"", "semi;colon", "del\x7f", "2023-12-12T23:32:00Z",
      // clang-format on
  };
  int index = 0;
  for (const auto& text : texts) {
    SCOPED_TRACE(::testing::PrintToString(text));
    const auto byQt = folder / ("qt" + std::to_string(index) + ".conf");
    {
      QSettings writer(QString::fromStdString(byQt.string()), QSettings::IniFormat);
      writer.setValue("note", QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
      writer.setValue("highlightNewMoon", false);
    }
    EXPECT_EQ(IniSettings(byQt).stringValue("note"), qtValue(byQt, "note").toString().toStdString());
    EXPECT_EQ(IniSettings(byQt).boolValue("highlightNewMoon"), false);

    const auto byStore = folder / ("store" + std::to_string(index++) + ".conf");
    IniSettings store(byStore);
    store.setString("note", text);
    EXPECT_EQ(store.stringValue("note"), text);
    EXPECT_EQ(qtValue(byStore, "note").toString().toStdString(), text) << contentOf(byStore);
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
      {"a link to /dev/zero", [](const auto& path) { std::filesystem::create_symlink("/dev/zero", path); },
       "Not a regular file"},
      {"a folder", [](const auto& path) { std::filesystem::create_directory(path); }, "Is a directory"},
      {"a file over the size limit",
       [](const auto& path) {
         std::ofstream(path) << "[General]\nhighlightFullMoon=false\n"
                             << std::string(IniSettings::maximumFileSize, '#');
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
    mode_t fileMode;    // the settings file's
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
        report += after ? (*after ? "|true" : "|false") : "|absent";
      }
      [[maybe_unused]] const auto written = ::write(pipeEnds[1], report.data(), report.size());
      ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string report;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
      report.append(buffer, static_cast<std::size_t>(n));
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    if (report == "setuid") GTEST_SKIP() << "root here cannot become nobody (uid 65534)";
    const std::string where = c.fileMode == 0 ? folder.string() : file.string();
    const std::string expectedAfter = c.fileMode == 0200 ? "|absent" : (c.fileMode == 0 ? "|absent" : "|true");
    EXPECT_EQ(report, "Permission denied: " + where + expectedAfter);
    ::chmod(folder.c_str(), 0755);
  }
}

TEST(SettingsLocation, WithoutHomeTheAccountsFolderAndNeverTheWorkingFolder) {
  const std::string saved = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::unsetenv("XDG_CONFIG_HOME");
  const passwd* account = ::getpwuid(::geteuid());
  ASSERT_NE(account, nullptr);
  for (const char* home : {static_cast<const char*>(nullptr), "", "relative/home"}) {
    SCOPED_TRACE(home ? home : "(unset)");
    if (home) {
      ::setenv("HOME", home, 1);
    } else {
      ::unsetenv("HOME");
    }
    EXPECT_EQ(homeFolder(), account->pw_dir);
    EXPECT_EQ(IniSettings::defaultFile(),
              std::filesystem::path(account->pw_dir) / ".config" / "Selenar" / "Selenar.conf");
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
