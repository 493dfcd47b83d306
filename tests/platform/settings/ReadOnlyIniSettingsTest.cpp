// The settings file read by both programs (IniSettings in the status-area program,
// ReadOnlyIniSettings in the command line), and by QSettings, which wrote the files of earlier
// versions and is the format's reference: a table of settings files as people and Selenar write
// them, each read by all three.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <QSettings>
#include <QStringList>
#include <QVariant>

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

// What QSettings reads under `key`, as earlier versions of Selenar took it: a Boolean, or the
// text as parseBooleanWord reads it.
std::optional<bool> qtBoolean(const std::filesystem::path& file, const std::string& key) {
  const QVariant value =
      QSettings(QString::fromStdString(file.string()), QSettings::IniFormat).value(QString::fromStdString(key));
  if (!value.isValid()) return std::nullopt;
  if (value.typeId() == QMetaType::Bool) return value.toBool();
  return parseBooleanWord(value.toString().toStdString());
}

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

  // Both programs' answer for the key, which must be the same.
  std::optional<bool> readBoth(const std::string& key, const std::string& label) {
    const auto store = IniSettings(file).boolValue(key);
    const auto lean = ReadOnlyIniSettings(file).boolValue(key);
    EXPECT_EQ(lean, store) << key << " in " << ::testing::PrintToString(label);
    return store;
  }
  // The same, which QSettings must give too (for regular files only: it would block on a FIFO).
  std::optional<bool> readAll(const std::string& key, const std::string& label) {
    const auto both = readBoth(key, label);
    EXPECT_EQ(qtBoolean(file, key), both)
        << key << " in " << ::testing::PrintToString(label) << " as QSettings reads it";
    return both;
  }
};

TEST_F(ReadOnlyIniSettingsTest, ReadsEveryFileAsQSettingsDoes) {
  const struct {
    std::string text;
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
    EXPECT_EQ(readAll("highlightFullMoon", c.text), c.fullMoon) << ::testing::PrintToString(c.text);
    readAll("highlightNewMoon", c.text);
  }
}

// Files the two programs once read apart (and QSettings with one of them): each is read alike
// by both now, and as QSettings reads it.
TEST_F(ReadOnlyIniSettingsTest, TheFilesTheTwoProgramsOnceReadApartReadAlike) {
  const struct {
    const char* name;
    std::string text;
    std::optional<bool> k;
  } cases[] = {
      // clang-format off
      // A vertical tab or form feed is part of the line: no section header follows it.
      {"\\v before a section header", "x=1\n\v[Other]\nk=true\n", true},
      {"\\f before a section header", "x=1\n\f[Other]\nk=true\n", true},
      {"\\f before [General] in a section", "[Other]\nx=1\n\f[General]\nk=true\n", absent},
      {"\\v before [General] in a section", "[Other]\n\v[General]\nk=true\n", absent},
      // A sequence cut short by the value's end is dropped.
      {"two-byte sequence cut at the end", "k=true\xC3" "\n", true},
      {"three-byte sequence cut at the end", "k=true\xE2\x82\n", true},
      {"four-byte sequence cut at the end", "k=true\xF0\x9F\x98\n", true},
      {"cut sequence before a closing quote", "k=\"true\xC3\"\n", true},
      {"cut sequence before a continued line", "k=true\xC3\\\n\n", true},
      {"cut surrogate's start at the end", "k=true\xED\xA0\n", true},
      // A byte-order mark at the start of a value (after blanks, a quote or an escape) is dropped.
      {"byte-order mark at a value's start", "k=\xEF\xBB\xBF" "true\n", true},
      {"byte-order mark after blanks", "k=  \xEF\xBB\xBF" "true\n", true},
      {"byte-order mark inside quotes", "k=\"\xEF\xBB\xBF" "true\"\n", true},
      {"byte-order mark on a later line", "x=1\nk=\xEF\xBB\xBF" "true\n", true},
      {"byte-order mark before @String", "k=\xEF\xBB\xBF@String(true)\n", true},
      {"byte-order mark after an escape", "k=\\x74\xEF\xBB\xBF" "rue\n", true},
      {"byte-order mark split by quotes", "k=\xEF\xBB\"\xBF" "1\"\n", true},
      {"two byte-order marks", "k=\xEF\xBB\xBF\xEF\xBB\xBF" "true\n", absent},
      // Hexadecimal after %U read as Qt reads a number: blanks, '+' and 0x allowed.
      {"%U with 0x", "%U0x6b=true\n", true},
      {"%U with a blank", "%U 06b=true\n", true},
      {"%U with a tab", "%U\t06b=true\n", true},
      {"%U with a plus", "%U+06b=true\n", true},
      {"%U with 0X", "%U0X6b=true\n", true},
      {"%U with a minus", "%U-06b=true\n", absent},
      // Stored values of other types, read as their text.
      {"@Variant of an int", "k=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x1)\n", true},
      {"@Variant of an int cut short", "k=@Variant(\\0\\0\\0\\x2)\n", false},
      {"@Variant of a uint", "k=@Variant(\\0\\0\\0\\x3\\0\\0\\0\\x1)\n", true},
      {"@Variant of a long long", "k=@Variant(\\0\\0\\0\\x4\\0\\0\\0\\0\\0\\0\\0\\x1)\n", true},
      {"@Variant of an unsigned long long", "k=@Variant(\\0\\0\\0\\x5\\0\\0\\0\\0\\0\\0\\0\\0)\n", false},
      {"@Variant of a double", "k=@Variant(\\0\\0\\0\\x6?\\xf0\\0\\0\\0\\0\\0\\0)\n", true},
      {"@Variant of a double zero", "k=@Variant(\\0\\0\\0\\x6\\0\\0\\0\\0\\0\\0\\0\\0)\n", false},
      {"@Variant of a float", "k=@Variant(\\0\\0\\0&?\\x80\\0\\0)\n", true},
      {"@Variant of a short", "k=@Variant(\\0\\0\\0!\\0\\x1)\n", true},
      {"@Variant of a char", "k=@Variant(\\0\\0\\0\\a\\0\\x31)\n", true},
      {"@Variant of a signed char", "k=@Variant(\\0\\0\\0(0)\n", false},
      {"@Variant of a byte array", "k=@Variant(\\0\\0\\0\\f\\0\\0\\0\\x4true)\n", true},
      {"@Variant of a byte array of one", "k=@Variant(\\0\\0\\0\\f\\0\\0\\0\\x1\\x31)\n", true},
      {"@Variant of a string list of one",
       "k=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x1\\0\\0\\0\\b\\0t\\0r\\0u\\0\\x65)\n", true},
      {"@Variant of a string list of two",
       "k=@Variant(\\0\\0\\0\\v\\0\\0\\0\\x2\\0\\0\\0\\b\\0t\\0r\\0u\\0\\x65\\0\\0\\0\\0)\n", absent},
      {"@Variant of a rectangle", "k=@Variant(\\0\\0\\0\\x13\\0\\0\\0\\0)\n", absent},
      // clang-format on
  };
  for (const auto& c : cases) {
    writeFile(c.text);
    EXPECT_EQ(readAll("k", c.name), c.k) << c.name;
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
