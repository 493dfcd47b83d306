/*
 * Checks that clearDownloadOrigin strips the two download attributes from a whole bundle, leaves
 * others alone and stays inside the tree. The tests set real extended attributes on files in a
 * scratch folder, run the function and ask the file system what remains. The fixture skips them
 * where that file system takes no user attributes.
 */
#include "platform/files/DownloadOrigin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/xattr.h>

#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;

namespace selenar {
namespace {

using testing::makeSampleBundle;
using testing::ScratchFolder;

// A size of 0 asks for the value's length without reading it, so an empty value still counts as
// present. The l variant looks at a link itself, not at its target.
bool hasAttribute(const fs::path& path, const char* name) { return ::lgetxattr(path.c_str(), name, nullptr, 0) >= 0; }

// The flags of 0 create the attribute or replace it. A failed assertion here ends this helper but
// not the calling test.
void mark(const fs::path& path, const char* name, const std::string& value) {
  ASSERT_EQ(::lsetxattr(path.c_str(), name, value.data(), value.size(), 0), 0) << path;
}

class DownloadOriginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto probe = scratch / "probe";
    fs::create_directory(probe);
    // Support depends on the file system under the scratch folder, so one attempt on a throwaway
    // folder decides.
    if (::lsetxattr(probe.c_str(), "user.probe", "1", 1, 0) != 0) GTEST_SKIP() << "no user extended attributes here";
  }
  ScratchFolder scratch;
};

TEST_F(DownloadOriginTest, ClearsBothAttributesEverywhereInsideAndKeepsOthers) {
  const auto bundle = scratch / "Selenar.app";
  makeSampleBundle(bundle);
  // The list mixes the bundle's root, a folder and files at different depths, so handling just the
  // root or just files would fail.
  const fs::path marked[] = {bundle, bundle / "Contents", bundle / "Contents" / "Linux" / "Selenar",
                             bundle / "Contents" / "Frozen" / "readme", bundle / "Contents" / "Resources" / "helper"};
  for (const auto& path : marked) {
    mark(path, "user.xdg.origin.url", "https://example.invalid/Selenar.zip");
    mark(path, "user.xdg.referrer.url", "https://example.invalid/");
    mark(path, "user.comment", "kept");
  }
  // Only the origin is set here: an absent referrer is no obstacle.
  mark(bundle / "Contents" / "Info.plist", "user.xdg.origin.url", "https://example.invalid/Selenar.zip");

  clearDownloadOrigin(bundle);

  for (const auto& path : marked) {
    SCOPED_TRACE(path.string());
    EXPECT_FALSE(hasAttribute(path, "user.xdg.origin.url"));
    EXPECT_FALSE(hasAttribute(path, "user.xdg.referrer.url"));
    EXPECT_TRUE(hasAttribute(path, "user.comment"));
  }
  EXPECT_FALSE(hasAttribute(bundle / "Contents" / "Info.plist", "user.xdg.origin.url"));
}

TEST_F(DownloadOriginTest, NeverFollowsALinkOutOfTheTree) {
  const auto outside = scratch / "outside.zip";
  testing::writeFile(outside, "zip", static_cast<fs::perms>(0644));
  mark(outside, "user.xdg.origin.url", "https://example.invalid/outside.zip");
  fs::create_directories(scratch / "Selenar.app" / "Contents");
  // Two links lead to the same marked file: one is met while walking the tree, the other is itself
  // the path passed in.
  fs::create_symlink(outside, scratch / "Selenar.app" / "Contents" / "link");
  fs::create_symlink(outside, scratch / "Link.app");

  clearDownloadOrigin(scratch / "Selenar.app");
  clearDownloadOrigin(scratch / "Link.app");

  EXPECT_TRUE(hasAttribute(outside, "user.xdg.origin.url"));
}

TEST_F(DownloadOriginTest, NothingThereIsNoError) { EXPECT_NO_THROW(clearDownloadOrigin(scratch / "Missing.app")); }

}  // namespace
}  // namespace selenar
