/*
 * Checks how an app bundle's Info.plist is turned into bundle information, and when readBundle
 * reports no bundle at all. The fixture makes a bundle folder without a plist, and a test puts one
 * there before calling readBundle. mainBundle is asked once, from the test program itself.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/files/Bundle.h"

namespace selenar {
namespace {

// The nested CFBundleIdentifier comes after the top-level one, so a reader that ignored depth and
// kept the last match would return nested.value. The XML declaration must be the very first
// characters, hence no line break after the opening parenthesis.
const char* const kInfoPlist = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>CFBundleIdentifier</key><string>org.selenar.Selenar</string>
  <key>CFBundleName</key><string>Selenar</string>
  <key>CFBundleShortVersionString</key><string>1.2</string>
  <key>CFBundleVersion</key><string>1.2.0</string>
  <key>CFBundleExecutable</key><string>Selenar</string>
  <key>LSNested</key><dict><key>CFBundleIdentifier</key><string>nested.value</string></dict>
</dict>
</plist>
)";

class BundleTest : public ::testing::Test {
 protected:
  std::filesystem::path bundle = std::filesystem::temp_directory_path() /
                                 ("selenar-bundle-" + std::to_string(::getpid())) / "Selenar.app";
  void SetUp() override { std::filesystem::create_directories(bundle / "Contents" / "Linux"); }
  void TearDown() override { std::filesystem::remove_all(bundle.parent_path()); }
  void writePlist(const std::string& text) { std::ofstream(bundle / "Contents" / "Info.plist") << text; }
};

TEST_F(BundleTest, ReadsTheTopLevelStringsOnly) {
  writePlist(kInfoPlist);
  const auto info = readBundle(bundle);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->identifier, "org.selenar.Selenar");
  EXPECT_EQ(info->name, "Selenar");
  EXPECT_EQ(info->shortVersion, "1.2");
  EXPECT_EQ(info->version, "1.2.0");
  EXPECT_EQ(info->executable, bundle / "Contents" / "Linux" / "Selenar");
}

TEST_F(BundleTest, AMissingVersionIsAbsentNotEmpty) {
  writePlist(R"(<plist version="1.0"><dict><key>CFBundleIdentifier</key><string>x.y</string></dict></plist>)");
  const auto info = readBundle(bundle);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->shortVersion, std::nullopt);
}

TEST_F(BundleTest, NoOrBrokenInfoPlistIsNoBundle) {
  EXPECT_FALSE(readBundle(bundle));
  // The identifier is present but its elements are not closed, so the file is rejected as a whole
  // rather than read in part.
  writePlist("<plist><dict><key>CFBundleIdentifier</key><string>unterminated");
  EXPECT_FALSE(readBundle(bundle));
}

// An Info.plist that would block or never end a read, or is far larger than any real one.
TEST_F(BundleTest, AnInfoPlistThatIsNoRegularFileOfSensibleSizeIsNoBundle) {
  const auto plist = bundle / "Contents" / "Info.plist";
  ASSERT_EQ(::mkfifo(plist.c_str(), 0600), 0);
  EXPECT_FALSE(readBundle(bundle)) << "a FIFO";
  // The pipe has to go before the next entry can take its name; later the link goes too, or
  // writePlist would write through it to /dev/zero.
  std::filesystem::remove(plist);
  std::filesystem::create_symlink("/dev/zero", plist);
  EXPECT_FALSE(readBundle(bundle)) << "a link to /dev/zero";
  std::filesystem::remove(plist);
  // 2 << 20 is 2,097,152 spaces. A comment after the root element keeps the XML well formed, so
  // size is the reason for refusal.
  writePlist(std::string(kInfoPlist) + "<!--" + std::string(2 << 20, ' ') + "-->");
  EXPECT_FALSE(readBundle(bundle)) << "over the size limit";
}

TEST(MainBundle, ATestProgramOutsideABundleHasNone) { EXPECT_FALSE(mainBundle()); }

}  // namespace
}  // namespace selenar
