/*
 * Checks which folder privateTempFolder() picks from XDG_RUNTIME_DIR and XDG_CACHE_HOME, what mode
 * the folders it makes get, and when it throws. The fixture starts each test with no runtime
 * folder and a cache path that does not exist yet, so the answer comes from the cache candidate
 * unless a test sets up a runtime one. An unsuitable runtime folder leads on to the cache. An
 * unsuitable cache path ends in SystemError, which the parameterised cases show by building one
 * flawed path each below the same root.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <ostream>

#include "platform/files/TempFolder.h"
#include "platform/ports/SystemError.h"

namespace selenar {
namespace {

class TempFolderTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run side by side apart. Tests within one process
  // share the path, so TearDown() has to empty it for the next.
  std::filesystem::path root = std::filesystem::temp_directory_path() / ("selenar-tmp-" + std::to_string(::getpid()));
  // Both variables are set afresh here, so a value left by an earlier test does not reach the next
  // one. The cache folder is named but not made.
  void SetUp() override {
    std::filesystem::create_directories(root);
    ::unsetenv("XDG_RUNTIME_DIR");
    ::setenv("XDG_CACHE_HOME", (root / "cache").c_str(), 1);
  }
  // remove_all() deletes a symbolic link itself and does not follow it, so the linked cases are
  // cleared like the others.
  void TearDown() override { std::filesystem::remove_all(root); }
};

// Permission bits with setuid, setgid and sticky, without the file type. lstat() does not follow a
// final link, so a link would report its own mode and not its target's.
mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode & 07777;
}

TEST_F(TempFolderTest, UsesAPrivateRuntimeFolder) {
  // create_directory() leaves the mode to the umask; the chmod() after it makes the mode exact.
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

TEST_F(TempFolderTest, MakesTheMissingFoldersPrivate) {
  // Under this umask a bare mkdir() with 0700 would give 0700 & ~0777 = 0, so the modes expected
  // below need an explicit chmod.
  const auto old = ::umask(0777);  // the mode of a folder made here does not depend on the umask
  const auto folder = privateTempFolder();
  ::umask(old);
  EXPECT_EQ(folder, root / "cache" / "Selenar" / "tmp");
  // The topmost folder made is checked as well as the last: parents must be private too.
  EXPECT_EQ(modeOf(root / "cache"), 0700u);
  EXPECT_EQ(modeOf(folder), 0700u);
}

// Folders on the way to the cache candidate that another account could change (or a link
// anywhere on it): the candidate is refused, and nothing there changes mode.
struct UnsafeWay {
  const char* name;
  std::function<void(const std::filesystem::path& root)> make;
  std::filesystem::path unchanged;  // below root: keeps its mode
};

// Without this, GoogleTest would print the raw bytes of the struct in its messages.
void PrintTo(const UnsafeWay& way, std::ostream* out) { *out << way.name; }

class UnsafeCacheFolder : public TempFolderTest, public ::testing::WithParamInterface<UnsafeWay> {};

constexpr uid_t otherAccount = 65534;

// Mode and owner apply to the last folder of the path; parents made on the way keep the default
// mode. A parent that needs its own settings takes a second call, after the deeper one.
void makeFolder(const std::filesystem::path& folder, mode_t mode, uid_t owner = ::geteuid()) {
  std::filesystem::create_directories(folder);
  ASSERT_EQ(::chmod(folder.c_str(), mode), 0);
  // The group value -1 leaves the group alone. Giving a folder to another account needs
  // privileges, while naming the current owner does not. A failed ASSERT records the failure and
  // leaves this helper, not the test that called it.
  ASSERT_EQ(::chown(folder.c_str(), owner, static_cast<gid_t>(-1)), 0);
}

TEST_P(UnsafeCacheFolder, IsRefusedAndNothingIsReModed) {
  // For that account the folders would be its own, and the cases about another owner would not
  // hold.
  if (::geteuid() == otherAccount) GTEST_SKIP() << "runs as the account the test hands folders to";
  GetParam().make(root);
  const auto unchanged = root / GetParam().unchanged;
  // Read after make(), so the comparison is with the mode the case built.
  const auto before = modeOf(unchanged);
  EXPECT_THROW(privateTempFolder(), SystemError);
  EXPECT_EQ(modeOf(unchanged), before);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, UnsafeCacheFolder,
    ::testing::Values(UnsafeWay{"FolderOfAnotherAccount",
                                [](const auto& r) { makeFolder(r / "cache/Selenar/tmp", 0700, otherAccount); },
                                "cache/Selenar/tmp"},
                      UnsafeWay{"ParentOfAnotherAccount",
                                [](const auto& r) {
                                  // The leaf is private and our own, so the refusal has to come
                                  // from its parent. It is made before the parent is given away.
                                  makeFolder(r / "cache/Selenar/tmp", 0700);
                                  makeFolder(r / "cache/Selenar", 0755, otherAccount);
                                },
                                "cache/Selenar/tmp"},
                      UnsafeWay{"ParentWritableByAll",
                                [](const auto& r) {
                                  makeFolder(r / "cache/Selenar/tmp", 0700);
                                  // No sticky bit here: any account could rename or replace tmp.
                                  // With 01777 the way is accepted, as
                                  // AStickyFolderOnTheWayIsSound shows.
                                  makeFolder(r / "cache/Selenar", 0777);
                                },
                                "cache/Selenar"},
                      UnsafeWay{"OwnFolderOthersCanOpen",
                                [](const auto& r) { makeFolder(r / "cache/Selenar/tmp", 0755); }, "cache/Selenar/tmp"},
                      UnsafeWay{"LinkedFolder",
                                [](const auto& r) {
                                  makeFolder(r / "cache/Selenar", 0700);
                                  // The target is watched and not the link, because a chmod()
                                  // through the link would change the target's mode.
                                  makeFolder(r / "elsewhere", 0755);
                                  std::filesystem::create_directory_symlink(r / "elsewhere", r / "cache/Selenar/tmp");
                                },
                                "elsewhere"},
                      UnsafeWay{"LinkedParent",
                                [](const auto& r) {
                                  makeFolder(r / "cache", 0700);
                                  makeFolder(r / "elsewhere/tmp", 0755);
                                  std::filesystem::create_directory_symlink(r / "elsewhere", r / "cache/Selenar");
                                },
                                "elsewhere/tmp"}),
    [](const auto& info) { return std::string(info.param.name); });

// A sticky folder that anyone may write to (as /tmp is) is a sound place on the way.
TEST_F(TempFolderTest, AStickyFolderOnTheWayIsSound) {
  // In a sticky folder other accounts cannot rename or remove an entry they do not own, so write
  // access for all does no harm.
  makeFolder(root / "shared", 01777);
  ::setenv("XDG_CACHE_HOME", (root / "shared" / "cache").c_str(), 1);
  EXPECT_EQ(privateTempFolder(), root / "shared" / "cache" / "Selenar" / "tmp");
}

TEST_F(TempFolderTest, ARuntimeFolderUnderALinkIsPassedOver) {
  // The folder itself has the right mode; the link above it is what rules it out.
  makeFolder(root / "real" / "run", 0700);
  std::filesystem::create_directory_symlink(root / "real", root / "linked");
  ::setenv("XDG_RUNTIME_DIR", (root / "linked" / "run").c_str(), 1);
  EXPECT_EQ(privateTempFolder(), root / "cache" / "Selenar" / "tmp");
}

}  // namespace
}  // namespace selenar
