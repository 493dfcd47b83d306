/*
 * Checks IniSettings against real files on disk: values written through one store are read back
 * through another on the same path, and hand-written text is read as typed. The fixture supplies a
 * folder and a file path per test. The location test stands apart and steers defaultFile through
 * environment variables alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Settings.h"

namespace selenar {
namespace {

// The process id and test name in the folder name keep tests that run at the same time from
// sharing a file. folder must stay declared before file, whose initializer uses it.
class SettingsTest : public ::testing::Test {
 protected:
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("selenar-settings-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::filesystem::path file = folder / "Selenar.conf";

  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // The temporary stream closes at the end of the statement, so the text is written out before a
  // store is opened.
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
  // Reading once before the other store writes matters: a reader that kept its first result would
  // still answer nullopt below.
  EXPECT_EQ(reader.boolValue("highlightNewMoon"), std::nullopt);
  IniSettings(file).setBool("highlightNewMoon", true);
  EXPECT_EQ(reader.boolValue("highlightNewMoon"), true);
}

TEST_F(SettingsTest, ReadsValuesEditedByHand) {
  // Keys under [General] are looked up by their bare name, and the comma in the URL must not split
  // the value.
  writeFile("[General]\nhighlightFullMoon=false\nskipUserApplicationsInstall=true\n"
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

TEST(SettingsLocation, FollowsXdgConfigHome) {
  ::setenv("XDG_CONFIG_HOME", "/somewhere/config", 1);
  EXPECT_EQ(IniSettings::defaultFile(), "/somewhere/config/Selenar/Selenar.conf");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // not absolute: ignored, as the XDG rules say
  ::setenv("HOME", "/home/someone", 1);
  EXPECT_EQ(IniSettings::defaultFile(), "/home/someone/.config/Selenar/Selenar.conf");
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace selenar
