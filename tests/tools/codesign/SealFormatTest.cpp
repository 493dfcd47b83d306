// The sealed manifest's byte form: what the signature covers must have exactly one reading.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {
namespace {

// 64 lower-case hexadecimal digits; the cases below show that 63 digits or capital letters are
// refused. kValid is built from it, so it must be defined first.
const std::string kDigest(64, 'a');

// The entries stand in byte order of their paths, which parsing requires: '1' is 0x31, 'a' 0x61,
// 'l' 0x6C, and the UTF-8 byte 0xC3 comes last, compared as unsigned. Listing them in another
// order would make the round trip fail.
Seal oddlyNamedSeal() {
  Seal seal{"org.selenar.Selenar", "QUARRYTIDE", 0755, {}};
  seal.entries = {
      {"Contents", EntryKind::directory, 0755, "", ""},
      {"Contents/100% sure", EntryKind::file, 0644, kDigest, ""},
      {"Contents/a b\nc", EntryKind::file, 04755, kDigest, ""},
      {"Contents/link", EntryKind::symlink, 0, "", "a b\nc"},
      {"Contents/\xc3\xa9t\xc3\xa9", EntryKind::directory, 0700, "", ""},
  };
  return seal;
}

TEST(SealFormat, NamesWithSpacesLineBreaksAndPercentRoundTrip) {
  const auto seal = oddlyNamedSeal();
  const auto bytes = serialize(seal);
  EXPECT_EQ(parseSeal(bytes), seal);
  // A space becomes %20 and a line break %0A, so a name cannot end its field or line early; the
  // set-user-ID mode 04755 keeps all four digits.
  EXPECT_NE(bytes.find("file Contents/a%20b%0Ac 4755 "), std::string::npos) << bytes;
  // The percent sign is escaped as well, giving 100%25%20sure; left alone, a name that really
  // holds %20 would read back as a space.
  EXPECT_NE(bytes.find("file Contents/100%25%20sure 0644 "), std::string::npos) << bytes;
}

// clang-format off
const std::string kValid =
    "selenar-seal 2\n"
    "identifier org.selenar.Selenar\n"
    "team QUARRYTIDE\n"
    "root 0755\n"
    "dir Contents 0755\n"
    "file Contents/Info.plist 0644 1234 " + kDigest + "\n"
    "link Contents/current Linux\n";
// clang-format on

TEST(SealFormat, ReadsTheCanonicalForm) {
  const auto seal = parseSeal(kValid);
  EXPECT_EQ(seal.identifier, "org.selenar.Selenar");
  EXPECT_EQ(seal.team, "QUARRYTIDE");
  // Stops the test here if the count is wrong, as the indexes below could otherwise run past the
  // end.
  ASSERT_EQ(seal.entries.size(), 3u);
  EXPECT_EQ(seal.entries[1].size, 1234u);
  EXPECT_EQ(seal.entries[2].target, "Linux");
}

struct Malformed {
  const char* name;
  std::string bytes;
};

// Prints the name alone, since the bytes run over many lines and may hold control characters.
void PrintTo(const Malformed& value, std::ostream* out) { *out << value.name; }

// Changes the first occurrence only: 0755 with its line break hits the root line, not the
// folder's. The text must contain "from"; otherwise find gives npos and replace throws
// std::out_of_range, so no case can silently stay unchanged.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
  text.replace(text.find(from), from.size(), to);
  return text;
}

class MalformedSeal : public ::testing::TestWithParam<Malformed> {};

// Apart from the empty one, each case is one edit of kValid, which parses as it stands, so the
// edit is what gets refused. Some spell the same content differently: %63 is c and 01234 is 1234,
// and accepting them would give one seal two byte forms. OutOfOrder fails because
// Contents/Aardvark sorts before Contents/Info.plist.
TEST_P(MalformedSeal, IsRefused) { EXPECT_THROW(parseSeal(GetParam().bytes), CodesignError); }

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SealFormat, MalformedSeal,
    ::testing::Values(
        Malformed{"Empty", ""},
        Malformed{"NoFinalLineBreak", kValid.substr(0, kValid.size() - 1)},
        Malformed{"OtherHeader", replaced(kValid, "selenar-seal 2", "selenar-seal 1")},
        Malformed{"CarriageReturns", replaced(kValid, "0755\n", "0755\r\n")},
        Malformed{"LowerCaseEscape", replaced(kValid, "Contents/current", "Contents/cur%2Aent")},
        Malformed{"NeedlessEscape", replaced(kValid, "Contents/current", "Contents/%63urrent")},
        Malformed{"TruncatedEscape", replaced(kValid, "current Linux", "current Linux%4")},
        Malformed{"EscapedNul", replaced(kValid, "current Linux", "current Li%00nux")},
        Malformed{"OutOfOrder", replaced(kValid, "link Contents/current", "link Contents/Aardvark")},
        Malformed{"Duplicate", kValid + "link Contents/current Linux\n"},
        Malformed{"FolderNotSealed", kValid + "file Contents/Linux/Selenar 0755 1 " + kDigest + "\n"},
        Malformed{"ParentIsAFile", kValid + "file Contents/Info.plist/x 0644 1 " + kDigest + "\n"},
        Malformed{"FileWithoutSize", replaced(kValid, "0644 1234 ", "0644 ")},
        Malformed{"SizeWithLeadingZero", replaced(kValid, "0644 1234 ", "0644 01234 ")},
        Malformed{"NegativeSize", replaced(kValid, "0644 1234 ", "0644 -1 ")},
        Malformed{"SizePastSixtyFourBits", replaced(kValid, "0644 1234 ", "0644 99999999999999999999 ")},
        Malformed{"DotDot", kValid + "dir Contents/.. 0755\n"},
        Malformed{"Dot", replaced(kValid, "Contents/current", "Contents/./current")},
        Malformed{"EmptyComponent", replaced(kValid, "Contents/current", "Contents//current")},
        Malformed{"Absolute", replaced(kValid, "dir Contents 0755", "dir /Contents 0755")},
        Malformed{"SignatureFolderSealed", kValid + "dir Contents/_CodeSignature 0755\n"},
        Malformed{"LongMode", replaced(kValid, "root 0755", "root 00755")},
        Malformed{"NotOctal", replaced(kValid, "root 0755", "root 0789")},
        Malformed{"UpperCaseDigest", replaced(kValid, kDigest, std::string(64, 'A'))},
        Malformed{"ShortDigest", replaced(kValid, kDigest, std::string(63, 'a'))},
        Malformed{"ExtraField", replaced(kValid, "current Linux", "current Linux x")},
        Malformed{"UnknownKind", kValid + "fifo Contents/pipe 0644\n"},
        Malformed{"BlankLine", kValid + "\n"},
        Malformed{"EmptyLinkTarget", replaced(kValid, "current Linux", "current ")},
        Malformed{"IdentifierWithControlCharacter", replaced(kValid, "org.selenar.Selenar", "org.sel\x1b[2Kenar")},
        Malformed{"TwoWordTeam", replaced(kValid, "team QUARRYTIDE", "team QUARRY TIDE")},
        Malformed{"MissingTeam", replaced(kValid, "team QUARRYTIDE\n", "")}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace selenar::codesign
