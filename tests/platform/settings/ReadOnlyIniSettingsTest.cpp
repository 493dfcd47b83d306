// The reader without Qt against IniSettings (QSettings) over the same files: a table of settings
// files as people and Selenar write them, each read by both for the highlight toggles.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/settings/IniSettings.h"
#include "platform/settings/ReadOnlyIniSettings.h"

namespace selenar {
namespace {

using namespace std::string_literals;

// Stands both for a key the file does not hold and for a value that is not a boolean; boolValue
// gives nullopt for either.
constexpr std::optional<bool> absent = std::nullopt;

class ReadOnlyIniSettingsTest : public ::testing::Test {
 protected:
  // The process id and the test's name keep tests that run side by side apart; GoogleTest sets
  // current_test_info before it builds the fixture, so the name can be used in this initializer.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("selenar-ini-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
  // Built from folder, so it must stay declared after it. Nothing exists at this path until a test
  // makes it, and writeFile moves it on to a new path each time.
  std::filesystem::path file = folder / "Selenar.conf";

  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }

  // A new name each time: QSettings keeps what it read of a file for the whole process and reads
  // it again only when its size or time changed, which two files written in a row may share.
  void writeFile(const std::string& text) {
    file = folder / ("case-" + std::to_string(++written) + ".conf");
    // The temporary stream is closed at the end of the statement, so the whole text is in the file
    // before a reader opens it.
    std::ofstream(file, std::ios::binary) << text;
  }
  int written = 0;

  // Both readers' answer for the key, which must be the same.
  std::optional<bool> readBoth(const std::string& key, const std::string& label) {
    const auto qt = IniSettings(file).boolValue(key);
    const auto lean = ReadOnlyIniSettings(file).boolValue(key);
    // Not ASSERT_EQ, which needs a function returning void. The caller compares the returned
    // answer with the expected one, which then covers both readers.
    EXPECT_EQ(lean, qt) << key << " in " << ::testing::PrintToString(label);
    return qt;
  }
};

// Some results come from how escapes end: \x takes as many hex digits as follow, so \x66alse
// starts with the character 0x66a and is not false, while \x66\x61lse is; \146 is octal for f and
// stops at the a. In a key, %46 and %U0046 both stand for F.
TEST_F(ReadOnlyIniSettingsTest, ReadsEveryFileAsQSettingsDoes) {
  // The last line for a key decides even when it is unusable, so false followed by maybe is
  // absent. A key before any section counts as one in General, and section names ignore case while
  // keys do not.
  const struct {
    // A std::string, because one case holds a NUL byte: its s suffix keeps the full length, where
    // a plain literal would end at fa.
    std::string text;
    // The @Variant cases hold a four-byte type number, highest byte first, then the value: type 1
    // is a bool of one byte, type 2 an int of four, type 10 a string with its length in bytes and
    // then UTF-16 text. So 0 0 0 10, 0 0 0 4, 0 n 0 o reads as the word no, which is false, and
    // the int 2 is absent just as the plain text 2 is.
    std::optional<bool> fullMoon;  // what QSettings makes of highlightFullMoon
  } cases[] = {
      // As Selenar writes it, and sections.
      {"[General]\nhighlightFullMoon=false\nhighlightNewMoon=true\n", false},
      {"highlightFullMoon=false\n", false},
      {"[general]\nhighlightFullMoon=false\n", false},
      {"[ GENERAL ]\nhighlightFullMoon=false\n", false},
      {"[%General]\nhighlightFullMoon=false\n", absent},
      {"[Other]\nhighlightFullMoon=false\n", absent},
      {"[Other]\nx=1\n[General]\nhighlightFullMoon=false\n", false},
      {"[General]\n[Other]\nhighlightFullMoon=false\n", absent},
      {"[General\nhighlightFullMoon=false\n", false},
      {"[]\nhighlightFullMoon=false\n", absent},
      {"[General]x\nhighlightFullMoon=false\n", false},
      // Blanks, line ends, a byte-order mark.
      {"  highlightFullMoon  =   false   \n", false},
      {"\thighlightFullMoon\t=\tfalse\t\r\n", false},
      {"a=1\rhighlightFullMoon=false\r", false},
      {"\xEF\xBB\xBFhighlightFullMoon=false\n", false},
      {"\n\n\n   \nhighlightFullMoon=false", false},
      {"highlightFullMoon=false\vx\n", absent},
      // Comments.
      {"highlightFullMoon=false ; not now\n", false},
      {"; highlightFullMoon=false\n", absent},
      {"  ;highlightFullMoon=false\nhighlightNewMoon=0\n", absent},
      {"# highlightFullMoon=false\n", absent},
      {"highlightFullMoon=false;true\n", false},
      {"highlightFullMoon=\"a;b\"\n", absent},
      // Repeated keys: the later line wins, across sections too.
      {"highlightFullMoon=true\nhighlightFullMoon=false\n", false},
      {"highlightFullMoon=false\n[General]\nhighlightFullMoon=true\n", true},
      {"[General]\nhighlightFullMoon=true\n[Other]\nx=1\n[General]\nhighlightFullMoon=false\n", false},
      {"highlightFullMoon=false\nhighlightFullMoon=maybe\n", absent},
      {"highlightFullMoon=false\nhighlightFullMoon=@Invalid()\n", absent},
      // The words.
      {"highlightFullMoon=no\n", false},
      {"highlightFullMoon=OFF\n", false},
      {"highlightFullMoon=0\n", false},
      {"highlightFullMoon=Yes\n", true},
      {"highlightFullMoon=on\n", true},
      {"highlightFullMoon=1\n", true},
      {"highlightFullMoon=TRUE\n", true},
      {"highlightFullMoon=maybe\n", absent},
      {"highlightFullMoon=\n", absent},
      {"highlightFullMoon\n", absent},
      {"highlightFullMoon=2\n", absent},
      {"highlightFullMoon=fa\0lse\n"s, absent},
      {"highlightFullMoon=\xC3\xA9\n", absent},
      {"highlightFullMoon=f\xC3\xA9lse\n", absent},
      // Quotes, lists, escapes.
      {"highlightFullMoon=\"false\"\n", false},
      {"highlightFullMoon = \" false \"\n", false},
      {"highlightFullMoon=\"fa\"\"lse\"\n", false},
      {"highlightFullMoon=\"false\n", absent},
      {"highlightFullMoon=false\"\n", absent},
      {"highlightFullMoon=\"fal\nse\"\n", absent},
      {"highlightFullMoon=true, false\n", absent},
      {"highlightFullMoon=true,\n", absent},
      {"highlightFullMoon=\"true, false\"\n", absent},
      {"highlightFullMoon=\"true\", \"false\"\n", absent},
      {"highlightFullMoon=fal\\\nse\n", false},
      {"highlightFullMoon=fal\\\r\nse\n", false},
      {"highlightFullMoon=\\x66alse\n", absent},
      {"highlightFullMoon=\\x66\\x61lse\n", false},
      {"highlightFullMoon=\\146alse\n", false},
      {"highlightFullMoon=\\x31\n", true},
      {"highlightFullMoon=\\060\n", false},
      {"highlightFullMoon=tr\\ue\n", absent},
      {"highlightFullMoon=\\tno\\t\n", false},
      {"highlightFullMoon=no\\n\n", absent},
      {"highlightFullMoon=\\\"no\\\"\n", absent},
      {"highlightFullMoon=n\\o\n", absent},  // an unknown escape drops the character
      {"highlightFullMoon=no\\\n", false},
      {"highlightFullMoon=\\x\n", absent},
      // Values with @.
      {"highlightFullMoon=@Invalid()\n", absent},
      {"highlightFullMoon=@ByteArray(false)\n", false},
      {"highlightFullMoon=@String(no)\n", false},
      {"highlightFullMoon=@String(no\n", absent},
      {"highlightFullMoon=@@true\n", absent},
      {"highlightFullMoon=@true\n", absent},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\x1\\x1)\n", true},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\x1\\0)\n", false},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\x1\\0\\x1)\n", false},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\x1)\n", true},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", true},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x2)\n", absent},
      {"highlightFullMoon=@Variant(\\0\\0\\0\\n\\0\\0\\0\\x4\\0n\\0o)\n", false},
      {"highlightFullMoon=@Variant()\n", absent},
      {"highlightFullMoon=@Rect(1 2 3 4)\n", absent},
      {"highlightFullMoon=@Size(1 2)\n", absent},
      // Keys.
      {"highlightfullmoon=false\n", absent},
      {"HighlightFullMoon=false\n", absent},
      {"highlight%46ullMoon=false\n", false},
      {"highlight%U0046ullMoon=false\n", false},
      {"highlight%4\n", absent},
      {"General\\highlightFullMoon=false\n", absent},
      {"General/highlightFullMoon=false\n", absent},
      {"/highlightFullMoon=false\n", absent},
      {"highlightFullMoon/=false\n", absent},
      {"\"highlightFullMoon\"=false\n", absent},
      {"highlightFullMoon==false\n", absent},
      {"=false\nhighlightFullMoon=false\n", false},
      {"highlight FullMoon=false\n", absent},
      {"key with spaces=1\nhighlightFullMoon = on\n", true},
      {"", absent},
  };
  for (const auto& c : cases) {
    writeFile(c.text);
    EXPECT_EQ(readBoth("highlightFullMoon", c.text), c.fullMoon) << ::testing::PrintToString(c.text);
    // No expected value is given for this key; the comparison inside readBoth is the check.
    readBoth("highlightNewMoon", c.text);
  }
}

TEST_F(ReadOnlyIniSettingsTest, ReadsNothingFromWhatIsNotASmallRegularFile) {
  EXPECT_EQ(readBoth("highlightFullMoon", "no file"), absent);

  std::filesystem::create_directory(file);
  EXPECT_EQ(readBoth("highlightFullMoon", "a folder"), absent);
  std::filesystem::remove(file);

  // An ordinary open for reading waits until a FIFO has a writer, and none ever comes here.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(readBoth("highlightFullMoon", "a FIFO"), absent);  // and neither blocks
  std::filesystem::remove(file);

  // The first line is 24 bytes and the semicolons form one comment line, so only the size matters:
  // this file is 24 bytes over maximumFileSize, the next, with 30 semicolons fewer, 6 bytes under
  // it.
  writeFile("highlightFullMoon=false\n" + std::string(IniSettings::maximumFileSize, ';'));
  EXPECT_EQ(readBoth("highlightFullMoon", "too large"), absent);
  writeFile("highlightFullMoon=false\n" + std::string(IniSettings::maximumFileSize - 30, ';'));
  EXPECT_EQ(readBoth("highlightFullMoon", "just small enough"), false);

  writeFile("highlightFullMoon=false\n");
  const auto target = folder / "real.conf";
  std::filesystem::rename(file, target);
  // The link takes over the name the file just had, so both readers must follow it to real.conf;
  // once that is removed, the link leads nowhere and reads as absent.
  std::filesystem::create_symlink(target, file);
  EXPECT_EQ(readBoth("highlightFullMoon", "a link to a file"), false);
  std::filesystem::remove(target);
  EXPECT_EQ(readBoth("highlightFullMoon", "a dangling link"), absent);

  EXPECT_EQ(ReadOnlyIniSettings(std::filesystem::path()).boolValue("highlightFullMoon"), absent);
}

TEST_F(ReadOnlyIniSettingsTest, ReadsWhatIniSettingsWrote) {
  IniSettings writer(file);
  writer.setBool("highlightFullMoon", false);
  writer.setBool("highlightNewMoon", true);
  // Comma, semicolon and quotes all have a meaning in the format; however the writer stores them,
  // the other reader must still find the toggles beside this line.
  writer.setString("UpdateManifestURL", "https://example.test/a, b;c \"d\"");
  EXPECT_EQ(readBoth("highlightFullMoon", "written"), false);
  EXPECT_EQ(readBoth("highlightNewMoon", "written"), true);
  writer.setBool("highlightFullMoon", true);
  EXPECT_EQ(readBoth("highlightFullMoon", "written again"), true);  // read afresh
}

TEST_F(ReadOnlyIniSettingsTest, FindsTheDefaultFileAsIniSettingsDoes) {
  ::setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
  // folder plays the user's configuration folder here, so the default file lies one level deeper
  // than file does.
  std::filesystem::create_directories(folder / "Selenar");
  std::ofstream(folder / "Selenar" / "Selenar.conf") << "[General]\nhighlightNewMoon=false\n";
  // Both are held against the stored false, not against each other: two readers that missed the
  // file would agree on nullopt.
  EXPECT_EQ(IniSettings().boolValue("highlightNewMoon"), false);
  EXPECT_EQ(ReadOnlyIniSettings().boolValue("highlightNewMoon"), false);
  ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace selenar
