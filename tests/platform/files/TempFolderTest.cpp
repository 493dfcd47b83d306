/*
 * Checks which folder privateTempFolder picks and that its mode is private. Each test shapes
 * folders under root, sets the runtime variable if it needs one, and then makes the call. A
 * private runtime folder comes first, and cache/Selenar/tmp is the fallback.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/ports/SystemError.h"
#include "platform/files/TempFolder.h"

namespace selenar {
namespace {

class TempFolderTest : public ::testing::Test {
 protected:
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("selenar-tmp-" + std::to_string(::getpid()));
  // The runtime variable starts out unset, so a test gets the cache fallback unless it sets one.
  void SetUp() override {
    std::filesystem::create_directories(root);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  }
  void TearDown() override { std::filesystem::remove_all(root); }
};

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  // Drops the file type bits and keeps the permissions with setuid, setgid and sticky, so a
  // private folder gives 0700.
  return info.st_mode & 07777;
}

TEST_F(TempFolderTest, UsesAPrivateRuntimeFolder) {
  std::filesystem::create_directory(root / "run");
  ::chmod((root / "run").c_str(), 0700);
  ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
  EXPECT_EQ(privateTempFolder(), root / "run");
}

TEST_F(TempFolderTest, ARuntimeFolderOthersCanEnterIsPassedOver) {
  std::filesystem::create_directory(root / "run");
  ::chmod((root / "run").c_str(), 0777);
  ::setenv("XDG_RUNTIME_DIR", (root / "run").c_str(), 1);
  const auto folder = privateTempFolder();
  EXPECT_EQ(folder, root / "cache" / "Selenar" / "tmp");
  EXPECT_EQ(modeOf(folder), 0700u);
}

// A folder that already exists must be tightened from 0755 to 0700; setting the mode at creation
// alone would miss it.
TEST_F(TempFolderTest, MakesTheCacheFolderPrivate) {
  std::filesystem::create_directories(root / "cache" / "Selenar" / "tmp");
  ::chmod((root / "cache" / "Selenar" / "tmp").c_str(), 0755);
  EXPECT_EQ(modeOf(privateTempFolder()), 0700u);
}

TEST_F(TempFolderTest, RefusesALinkPlantedAtTheFolder) {
  std::filesystem::create_directories(root / "cache" / "Selenar");
  std::filesystem::create_directory(root / "elsewhere");
  // The link leads to a real folder, so a check that follows links would accept it.
  std::filesystem::create_directory_symlink(root / "elsewhere", root / "cache" / "Selenar" / "tmp");
  EXPECT_THROW(privateTempFolder(), SystemError);
}

}  // namespace
}  // namespace selenar
