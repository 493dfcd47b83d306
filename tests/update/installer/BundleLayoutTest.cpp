// The bundles the build makes: their layout, what the program learns from them, and which
// keys their signature tools trust.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/files/Bundle.h"
#include "tests/support/BundleKit.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using namespace selenar::testing;

const fs::path kBundle = SELENAR_BUILT_BUNDLE;
const fs::path kTestBundle = SELENAR_BUILT_TEST_BUNDLE;

bool isExecutableFile(const fs::path& file) {
  const auto status = fs::symlink_status(file);
  return fs::is_regular_file(status) && (status.permissions() & fs::perms::owner_exec) != fs::perms::none;
}

TEST(BuiltBundle, HasTheLayoutAndInfoTheProgramReads) {
  const auto info = readBundle(kBundle);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->identifier, SELENAR_BUNDLE_IDENTIFIER);
  EXPECT_EQ(info->name, "Selenar");
  EXPECT_EQ(info->shortVersion, SELENAR_BUNDLE_SHORT_VERSION);
  EXPECT_EQ(info->version, SELENAR_BUNDLE_SHORT_VERSION);
  EXPECT_EQ(info->executable, kBundle / "Contents/Linux/Selenar");
  EXPECT_TRUE(isExecutableFile(kBundle / "Contents/Linux/Selenar"));
  EXPECT_TRUE(isExecutableFile(kBundle / "Contents/Linux/selenar-codesign"));
  EXPECT_TRUE(fs::is_regular_file(kBundle / "Contents/Resources/Selenar.svg"));
  EXPECT_TRUE(fs::is_regular_file(kBundle / "Contents/Resources/Selenar.desktop.template"));
}

TEST(BuiltBundle, ProgramFindsItsBundleFromItsOwnPath) {
  ScratchFolder scratch;
  fs::copy(kBundle, scratch / "Selenar.app", fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  const auto inBundle = scratch / "Selenar.app/Contents/Linux/probe";
  fs::copy_file(SELENAR_BUNDLE_PROBE, inBundle);
  fs::copy_file(SELENAR_BUNDLE_PROBE, scratch / "probe");

  const auto inside = runProcess(inBundle, {}, ChildStream::capture, ChildStream::inherit);
  EXPECT_EQ(inside.output, (scratch / "Selenar.app").string() + "\n" SELENAR_BUNDLE_IDENTIFIER "\n" +
                               SELENAR_BUNDLE_SHORT_VERSION "\n");
  const auto outside = runProcess(scratch / "probe", {}, ChildStream::capture, ChildStream::inherit);
  EXPECT_EQ(outside.output, "no bundle\n");
}

// Signed with the test key, a copy of the test bundle verifies with its own tool, and a copy
// of the shipped bundle does not: only the test build trusts the test keys.
TEST(BuiltBundle, OnlyTheTestBundleTrustsTheTestKeys) {
  ScratchFolder scratch;
  for (const auto& [source, name] : {std::pair{kTestBundle, "test"}, std::pair{kBundle, "shipped"}}) {
    const auto copy = scratch / name / "Selenar.app";
    fs::create_directories(copy.parent_path());
    fs::copy(source, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    sign(copy, testKey(expectedTeam()), expectedTeam(), SELENAR_BUNDLE_IDENTIFIER);
  }
  const auto ownTool = [](const fs::path& bundle) { return bundle / "Contents/Linux/selenar-codesign"; };
  EXPECT_TRUE(verifies(scratch / "test/Selenar.app", ownTool(scratch / "test/Selenar.app")));
  EXPECT_FALSE(verifies(scratch / "shipped/Selenar.app", ownTool(scratch / "shipped/Selenar.app")));
}

}  // namespace
}  // namespace selenar
