/*
 * Checks how command arguments become the Exec value of a desktop entry and are read back. Writing
 * goes through execLine, which quotes the arguments, and then escapeValue, which applies the
 * string escapes of the file format. Reading reverses that order: parseGroup undoes the string
 * escapes, then splitExecLine undoes the quoting. The tests cover the round trip, the exact bytes
 * on disk, input that must be refused on either side, and which lines of a file count.
 */
#include <gtest/gtest.h>

#include "platform/session/DesktopEntry.h"

namespace selenar {
namespace {

using DesktopEntry::execLine;
using DesktopEntry::parseGroup;
using DesktopEntry::splitExecLine;

// Paths a user can give the bundle; every one must come back from the Exec line unchanged.
const std::vector<std::string> nastyPaths = {
    "/opt/Selenar.app/Contents/Linux/Selenar",
    "/home/ann/My Apps/Selenar.app/Contents/Linux/Selenar",
    "/home/ann/\"quoted\"/Selenar",
    "/home/ann/'single'/Selenar",
    "/home/ann/$HOME/${x}/Selenar",
    "/home/ann/back\\slash/\\\\two/Selenar",
    "/home/ann/100%/%f %U %%/Selenar",
    "/home/ann/`id`/$(id)/Selenar",
    "/home/ann/a;b&c|d>e<f~g*h?i#j/Selenar",
    "/home/ann/tab\there/new\nline/cr\rhere/Selenar",
    "/home/ann/Mond \xF0\x9F\x8C\x95 Phase/Selenar",
    "/home/ann/ends with space /Selenar",
    "/home/ann/\\$\\\"\\%/Selenar",
};

TEST(DesktopEntryExec, NastyPathsParseBackExactlyThroughTheFile) {
  for (const auto& path : nastyPaths) {
    SCOPED_TRACE(path);
    const auto exec = execLine({path});
    ASSERT_TRUE(exec);
    const auto file = "[Desktop Entry]\nType=Application\nExec=" + DesktopEntry::escapeValue(*exec) +
                      "\nName=Selenar\n";
    // The first line break after Exec= must be the one before Name=. A raw newline from a path
    // would end the value early and turn its rest into a separate line.
    EXPECT_EQ(file.find('\n', file.find("Exec=")), file.find("\nName=")) << "the value spans lines";
    const auto group = parseGroup(file);
    ASSERT_EQ(group.count("Exec"), 1u);
    // parseGroup has already decoded the string escapes, so the value goes straight to
    // splitExecLine; unescaping it again would eat backslashes that belong to the quoting.
    const auto arguments = splitExecLine(group.at("Exec"));
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, std::vector<std::string>{path});
  }
}

// The on-disk text worked out by hand from the format's rules: quoting escapes " ` $ \, the
// string escape then doubles every backslash, and % is doubled.
TEST(DesktopEntryExec, OnDiskFormMatchesTheFormatRules) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      // clang-format off
      {"/a b/c", R"("/a b/c")"},
      {"/a\"b", R"("/a\\"b")"},
      {"/$x", R"("/\\$x")"},
      {"/a\\b", R"("/a\\\\b")"},
      {"/100%", R"("/100%%")"},
      {"/`x`", R"("/\\`x\\`")"},
      {"/new\nline", R"("/new\nline")"},
      // clang-format on
  };
  for (const auto& [path, onDisk] : cases) {
    SCOPED_TRACE(path);
    // For /a\b the one backslash becomes two by quoting and four by escapeValue. A newline is left
    // raw by quoting, so it ends up as a single \n escape.
    EXPECT_EQ(DesktopEntry::escapeValue(*execLine({path})), onDisk);
  }
}

TEST(DesktopEntryExec, TextThatCannotStandInAnEntryIsRefused) {
  // These bytes are not valid UTF-8. The next two cases hold control characters, though tab,
  // newline and carriage return are accepted in the paths above.
  EXPECT_FALSE(execLine({"/bad/\xff\xfe/Selenar"}));
  EXPECT_FALSE(execLine({std::string("/bad/\x01/Selenar")}));
  // One bad argument refuses the whole line, even when the others are fine.
  EXPECT_FALSE(execLine({"/ok", "/bad\x7f"}));
}

TEST(DesktopEntryExec, SplitsLinesOthersWrite) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"selenar", {"selenar"}},
      {"  /usr/bin/selenar   --flag  ", {"/usr/bin/selenar", "--flag"}},
      {"/usr/bin/viewer %U", {"/usr/bin/viewer"}},
      {"/usr/bin/viewer %f --x", {"/usr/bin/viewer", "--x"}},
      {"/usr/bin/tool 50%%", {"/usr/bin/tool", "50%"}},
      {R"("/a b"/c)", {"/a b/c"}},
      {R"("" x)", {"", "x"}},
      {R"("keep \n backslash")", {"keep \\n backslash"}},
  };
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    // The line is split without unescapeValue, so the \n inside quotes stays a backslash and an n.
    // An unquoted %U or %f vanishes without leaving an empty argument, while "" does give one.
    const auto arguments = splitExecLine(line);
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, expected);
  }
}

TEST(DesktopEntryExec, RefusesLinesTheRulesForbid) {
  // A field code is dropped when it stands alone but refused inside quotes, and a backslash is
  // refused outside them.
  for (const std::string line :
       {R"("/unterminated)", "/a$b", "/a b;c", "/a'b'", "/usr/bin/x \"%f\"", "/trailing %", R"(/a\ b)"}) {
    SCOPED_TRACE(line);
    EXPECT_FALSE(splitExecLine(line));
  }
}

TEST(DesktopEntryFile, ReadsOnlyTheDesktopEntryGroup) {
  const auto group = parseGroup(
      "# comment\n"
      "[Other]\nExec=/wrong\n"
      "[Desktop Entry]\r\n"
      "Name = Selenar \n"
      "Name[de]=Selenar DE\n"
      "Hidden=false\n"
      "Hidden=true\n"
      "Comment=\\sleading\\tand\\\\\n"
      "not a key line\n"
      "[Desktop Action x]\nExec=/also-wrong\n"
      "[Desktop Entry]\nExec=/repeated-group\n");
  EXPECT_EQ(group.at("Name"), "Selenar");
  EXPECT_EQ(group.at("Name[de]"), "Selenar DE");
  // The leading space survives because it is written as \s, which is decoded only after the blanks
  // around the value are trimmed.
  EXPECT_EQ(group.at("Comment"), " leading\tand\\");
  // Of two Hidden lines the later one wins.
  EXPECT_EQ(DesktopEntry::booleanValue(group, "Hidden"), true);
  // Exec stands only in other groups and in a repeated [Desktop Entry], and none of these may add
  // to the first one.
  EXPECT_EQ(group.count("Exec"), 0u);
}

TEST(DesktopEntryFile, BooleansAsSessionManagersReadThem) {
  const auto group = parseGroup("[Desktop Entry]\na=true\nb=1\nc=false\nd=0\ne=yes\n");
  EXPECT_EQ(DesktopEntry::booleanValue(group, "a"), true);
  EXPECT_EQ(DesktopEntry::booleanValue(group, "b"), true);
  EXPECT_EQ(DesktopEntry::booleanValue(group, "c"), false);
  EXPECT_EQ(DesktopEntry::booleanValue(group, "d"), false);
  // An unknown word gives no value, just like an absent key, so neither can be mistaken for false.
  EXPECT_EQ(DesktopEntry::booleanValue(group, "e"), std::nullopt);
  EXPECT_EQ(DesktopEntry::booleanValue(group, "absent"), std::nullopt);
}

}  // namespace
}  // namespace selenar
