/*
 * Exercises copying, removing, moving and trashing of bundles against real file systems. Most
 * tests build a sample bundle in a scratch folder, take a snapshot, run one FileOps call and
 * compare snapshots, so a lost mode, link or file shows up as a difference. Failures matter as
 * much as success: they must name the path concerned and leave no partial result. Moves between
 * file systems use /dev/shm, and full or read-only disks are mounted in a child process. Tests
 * whose surroundings are not available are skipped.
 */
#include "platform/files/FileOps.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>

#include "platform/ports/SystemError.h"
#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace selenar {
namespace {

using testing::makeSampleBundle;
using testing::readFile;
using testing::ScratchFolder;
using testing::snapshot;
using testing::writeFile;

// symlink_status does not follow links, so a dangling link counts as something there, where
// fs::exists would report nothing.
bool nothingAt(const fs::path& path) { return fs::symlink_status(path).type() == fs::file_type::not_found; }

// Two paths with different device numbers lie on different file systems, where rename(2) cannot
// move between them.
dev_t deviceOf(const fs::path& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_dev : 0;
}

// Names in `folder` that begin with a dot: the hidden siblings a move may leave behind.
std::vector<std::string> hiddenEntries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().front() == '.') names.push_back(entry.path().filename().string());
  }
  return names;
}

// A named pipe cannot be copied, which makes a copy fail even for root.
void addUncopyableEntry(const fs::path& bundle) {
  ASSERT_EQ(::mkfifo((bundle / "Contents" / "pipe").c_str(), 0644), 0);
}

// Runs the operation and returns the message of its SystemError. Finishing without an exception is
// recorded as a failure; an exception of another type passes through and fails the test.
template <typename Operation>
std::string failureOf(Operation operation) {
  try {
    operation();
  } catch (const SystemError& error) {
    return error.what();
  }
  ADD_FAILURE() << "no SystemError thrown";
  return {};
}

class FileOpsTest : public ::testing::Test {
 protected:
  ScratchFolder scratch;
};

TEST_F(FileOpsTest, CopyTreeKeepsEveryModeAndLinkExactly) {
  const auto from = scratch / "Selenar.app";
  makeSampleBundle(from);
  ::umask(077);  // creating entries applies the umask; the copy must not
  FileOps::copyTree(from, scratch / "Copy.app");
  ::umask(022);

  const auto copied = snapshot(scratch / "Copy.app");
  EXPECT_EQ(copied, snapshot(from));
  // The sample really holds the cases that a plain copy gets wrong.
  EXPECT_EQ(copied.at("Contents/Resources"), "777 folder");
  // Without root, nothing can be created in a folder of mode 555, so the copy has to fill it
  // before giving it its final mode.
  EXPECT_EQ(copied.at("Contents/Frozen"), "555 folder");
  // Linux may clear the set-user-ID bit when a file is written or changes owner, so this mode has
  // to be applied after the content.
  EXPECT_EQ(copied.at("Contents/Resources/helper"), "4755 file setuid");
  EXPECT_EQ(copied.at("Contents/Resources/private.key"), "600 file secret");
  EXPECT_EQ(copied.at("Contents/Resources/dangling-link"), "777 link no-such-file");
  EXPECT_EQ(copied.at("Resources"), "777 link Contents/Resources");
}

TEST_F(FileOpsTest, CopyTreeCopiesALinkAsALink) {
  makeSampleBundle(scratch / "Real.app");
  fs::create_symlink("Real.app", scratch / "Link.app");
  FileOps::copyTree(scratch / "Link.app", scratch / "Copy.app");
  EXPECT_TRUE(fs::is_symlink(scratch / "Copy.app"));
  EXPECT_EQ(fs::read_symlink(scratch / "Copy.app"), "Real.app");
}

TEST_F(FileOpsTest, CopyTreeRefusesAnExistingDestinationEvenADanglingLink) {
  makeSampleBundle(scratch / "Selenar.app");
  // The dangling link matters because a check that follows links would take the destination for
  // free.
  for (const char* kind : {"folder", "dangling link"}) {
    SCOPED_TRACE(kind);
    const auto to = scratch / "Existing.app";
    // Clears what the previous round put there.
    fs::remove_all(to);
    if (std::string(kind) == "folder") {
      fs::create_directory(to);
    } else {
      fs::create_symlink("nowhere", to);
    }
    // Covers the whole scratch folder, so a change to the source, the destination or a stray
    // sibling would be noticed.
    const auto before = snapshot(scratch.path());
    EXPECT_THAT(failureOf([&] { FileOps::copyTree(scratch / "Selenar.app", to); }), HasSubstr(to.string()));
    EXPECT_EQ(snapshot(scratch.path()), before);
  }
}

TEST_F(FileOpsTest, FailedCopyLeavesNothingAtTheDestination) {
  makeSampleBundle(scratch / "Selenar.app");
  addUncopyableEntry(scratch / "Selenar.app");
  const auto message = failureOf([&] { FileOps::copyTree(scratch / "Selenar.app", scratch / "Copy.app"); });
  // The message names the entry that failed deep in the tree, not just the bundle.
  EXPECT_THAT(message, HasSubstr((scratch / "Selenar.app" / "Contents" / "pipe").string()));
  EXPECT_TRUE(nothingAt(scratch / "Copy.app"));
}

TEST_F(FileOpsTest, CopyOfAMissingSourceNamesIt) {
  const auto missing = scratch / "Missing.app";
  EXPECT_THAT(failureOf([&] { FileOps::copyTree(missing, scratch / "Copy.app"); }),
              HasSubstr("No such file or directory: " + missing.string()));
  EXPECT_TRUE(nothingAt(scratch / "Copy.app"));
}

TEST_F(FileOpsTest, RemoveAllRemovesALinkNeverItsTarget) {
  makeSampleBundle(scratch / "Target.app");
  const auto target = snapshot(scratch / "Target.app");
  // The link has the name that is removed, and its target is a full bundle, so following the link
  // would destroy visible content.
  fs::create_symlink(scratch / "Target.app", scratch / "Selenar.app");
  FileOps::removeAll(scratch / "Selenar.app");
  EXPECT_TRUE(nothingAt(scratch / "Selenar.app"));
  EXPECT_EQ(snapshot(scratch / "Target.app"), target);
}

TEST_F(FileOpsTest, RemoveAllRemovesATreeWithReadOnlyFoldersAndIgnoresNothing) {
  makeSampleBundle(scratch / "Selenar.app");
  FileOps::removeAll(scratch / "Selenar.app");
  EXPECT_TRUE(nothingAt(scratch / "Selenar.app"));
  // The second removal finds nothing, which is no error; the same holds when the parent folders
  // are missing.
  EXPECT_NO_THROW(FileOps::removeAll(scratch / "Selenar.app"));
  EXPECT_NO_THROW(FileOps::removeAll(scratch / "no" / "such" / "folder"));
  writeFile(scratch / "file", "", static_cast<fs::perms>(0644));
  // Here a parent is a regular file, which the system reports as "not a directory" instead of "no
  // such file"; that too counts as nothing to remove.
  EXPECT_NO_THROW(FileOps::removeAll(scratch / "file" / "Selenar.app"));
}

TEST_F(FileOpsTest, MoveWithinOneFileSystem) {
  makeSampleBundle(scratch / "Selenar.app");
  const auto before = snapshot(scratch / "Selenar.app");
  fs::create_directory(scratch / "Applications");
  FileOps::move(scratch / "Selenar.app", scratch / "Applications" / "Selenar.app");
  EXPECT_TRUE(nothingAt(scratch / "Selenar.app"));
  EXPECT_EQ(snapshot(scratch / "Applications" / "Selenar.app"), before);
}

TEST_F(FileOpsTest, MoveRefusesAnExistingDestinationAndKeepsBoth) {
  makeSampleBundle(scratch / "Selenar.app", "new");
  fs::create_directory(scratch / "Old.app");  // an empty folder, which rename(2) would replace
  EXPECT_THAT(failureOf([&] { FileOps::move(scratch / "Selenar.app", scratch / "Old.app"); }),
              HasSubstr((scratch / "Old.app").string()));
  EXPECT_TRUE(fs::is_directory(scratch / "Old.app"));
  // The refusal has to come before the source is touched, so the bundle is still complete at its
  // old place.
  EXPECT_TRUE(fs::exists(scratch / "Selenar.app" / "Contents" / "Info.plist"));
}

TEST_F(FileOpsTest, MoveOfAMissingSourceNamesIt) {
  EXPECT_THAT(failureOf([&] { FileOps::move(scratch / "Missing.app", scratch / "Selenar.app"); }),
              HasSubstr((scratch / "Missing.app").string()));
}

// /dev/shm is a tmpfs; the build folder is on a disk.
// A disk that is full or read-only under the copy: a small tmpfs in a private mount namespace
// of a child process, so that nothing changes for anyone else.
struct Disk {
  const char* name;
  const char* options;  // the tmpfs mount's
  unsigned long flags;
  // The error expected from the copy, compared by its numeric value and by its message.
  std::errc reason;
};

// GoogleTest finds this by its name and prints the disk's name in place of the struct's raw bytes.
void PrintTo(const Disk& disk, std::ostream* out) { *out << disk.name; }

class CopyOntoABadDisk : public FileOpsTest, public ::testing::WithParamInterface<Disk> {};

// What copyTree threw in the child ("" when nothing), or why the child could not try.
struct ChildOutcome {
  // Stays false when the child could not mount the disk or deliver its report; the test then
  // skips.
  bool ran = false;
  // The errno value of the SystemError, or 0 when copyTree threw nothing.
  int code = 0;
  std::string what;
};

// The child mounts the disk, copies onto it and sends the error's number, a newline and its
// message through a pipe. On a full disk that is "28\nNo space left on device: ...". The mount
// lives in the child's own namespace and disappears with it, so the parent can learn the outcome
// only from the pipe.
ChildOutcome copyInPrivateMount(const fs::path& from, const fs::path& mountPoint, const Disk& disk) {
  int report[2];
  if (::pipe(report) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(report[0]);
    // The order counts: a new namespace first, then private propagation for every mount below the
    // root, then the tmpfs. Without the second step a shared root would pass the new mount on to
    // the parent's namespace.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", mountPoint.c_str(), "tmpfs", disk.flags, disk.options) != 0) {
      ::_exit(125);
    }
    // Sent as it is when the copy succeeds, and read by the parent as code 0 with an empty
    // message.
    std::string text = "0\n";
    try {
      FileOps::copyTree(from, mountPoint / "Selenar.app");
    } catch (const SystemError& error) {
      text = std::to_string(error.code().value()) + "\n" + error.what();
    }
    // The child leaves through _exit, which runs none of the exit handlers and flushes none of the
    // output buffers it inherited from the test program.
    const bool written = ::write(report[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::_exit(written ? 0 : 1);
  }
  ::close(report[1]);
  // The loop ends when no write end of the pipe is open, so the parent had to close its own first.
  // Reading comes before waitpid so that the child cannot hang on a full pipe.
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(got));
  ::close(report[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Covers status 125 for a mount that failed, 1 for a short write, and a child killed by a
  // signal.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  // Splits at the first newline, so a message with further newlines stays whole.
  const auto newline = text.find('\n');
  return {true, std::stoi(text.substr(0, newline)), text.substr(newline + 1)};
}

TEST_P(CopyOntoABadDisk, FailsWithTheSystemsReasonAndTheFileItNames) {
  const fs::path bundle = scratch / "source" / "Selenar.app";
  makeSampleBundle(bundle);
  // 1 << 20 bytes are 1 MiB, four times the 256k of the "Full" disk, so the copy must run out of
  // space.
  writeFile(bundle / "Contents" / "Linux" / "large", std::string(1 << 20, 'x'));
  const fs::path mountPoint = scratch / "disk";
  fs::create_directories(mountPoint);

  const auto outcome = copyInPrivateMount(bundle, mountPoint, GetParam());
  if (!outcome.ran) GTEST_SKIP() << "no private mount namespace here (needs CAP_SYS_ADMIN)";
  const auto reason = std::make_error_code(GetParam().reason);
  EXPECT_EQ(outcome.code, reason.value()) << outcome.what;
  // Compares only the start, because the path may go on from the bundle to the file that failed.
  EXPECT_TRUE(outcome.what.starts_with(reason.message() + ": " + (mountPoint / "Selenar.app").string()))
      << outcome.what;
}

// The lambda makes the disk's name the end of the test's name, which allows letters and digits but
// no spaces.
INSTANTIATE_TEST_SUITE_P(Disks, CopyOntoABadDisk,
                         ::testing::Values(Disk{"Full", "size=256k,mode=0755", 0, std::errc::no_space_on_device},
                                           Disk{"ReadOnly", "mode=0755", MS_RDONLY, std::errc::read_only_file_system}),
                         [](const auto& info) { return std::string(info.param.name); });

class CrossFileSystemMoveTest : public FileOpsTest {
 protected:
  void SetUp() override {
    if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm";
    memory = std::make_unique<ScratchFolder>("/dev/shm");
    // The scratch folder may itself be on a tmpfs; with equal devices a plain rename would do and
    // the copying path would go untested.
    if (deviceOf(memory->path()) == deviceOf(scratch.path())) GTEST_SKIP() << "/dev/shm is not another file system";
  }
  // Made in SetUp instead of on construction, so that /dev/shm is checked first.
  std::unique_ptr<ScratchFolder> memory;
};

TEST_F(CrossFileSystemMoveTest, MovesTheWholeTreeBothWays) {
  struct Direction {
    const char* name;
    fs::path from, to;
  };
  // The second direction uses another name because the first leaves its result in memory as
  // Selenar.app.
  const Direction directions[] = {
      {"disk to memory", scratch / "Selenar.app", memory->path() / "Selenar.app"},
      {"memory to disk", memory->path() / "Other.app", scratch / "Other.app"},
  };
  for (const auto& [name, from, to] : directions) {
    SCOPED_TRACE(name);
    makeSampleBundle(from);
    const auto before = snapshot(from);
    FileOps::move(from, to);
    EXPECT_TRUE(nothingAt(from));
    EXPECT_EQ(snapshot(to), before);
    // Both parents are checked, since a temporary sibling could be left at either end.
    EXPECT_THAT(hiddenEntries(from.parent_path()), IsEmpty());
    EXPECT_THAT(hiddenEntries(to.parent_path()), IsEmpty());
  }
}

TEST_F(CrossFileSystemMoveTest, FailedCopyLeavesTheSourceIntactAndNoPartialCopy) {
  const auto from = scratch / "Selenar.app";
  makeSampleBundle(from);
  addUncopyableEntry(from);
  const auto before = snapshot(from);
  // A move across file systems has to copy first, so the pipe in the bundle makes it fail before
  // the source may be removed.
  EXPECT_THAT(failureOf([&] { FileOps::move(from, memory->path() / "Selenar.app"); }), HasSubstr("pipe"));
  EXPECT_EQ(snapshot(from), before);
  // An iterator equal to the end iterator means the folder is empty, hidden entries included.
  EXPECT_THAT(fs::directory_iterator(memory->path()) == fs::directory_iterator(), true);
  EXPECT_THAT(hiddenEntries(scratch.path()), IsEmpty());
}

TEST_F(CrossFileSystemMoveTest, ALeftoverPartialCopyOfThisProcessIsReplaced) {
  const auto from = scratch / "Selenar.app";
  makeSampleBundle(from, "fresh");
  // Must match the name that move gives its temporary copy: for process 4711,
  // ".Selenar.app.partial-4711". If that name changes, this test no longer meets the leftover.
  const auto partial = memory->path() / (".Selenar.app.partial-" + std::to_string(::getpid()));
  makeSampleBundle(partial, "stale");
  FileOps::move(from, memory->path() / "Selenar.app");
  // "fresh" proves that the old partial copy was neither kept nor put in place of the source.
  EXPECT_EQ(readFile(memory->path() / "Selenar.app" / "Contents" / "Info.plist"), "<plist>fresh</plist>\n");
  EXPECT_THAT(hiddenEntries(memory->path()), IsEmpty());
}

class TrashTest : public FileOpsTest {
 protected:
  void SetUp() override {
    // The Trash lives in XDG_DATA_HOME; both are inside the scratch folder, on the same disk.
    fs::create_directories(scratch / "home" / ".local" / "share");
    ::setenv("HOME", (scratch / "home").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (scratch / "home" / ".local" / "share").c_str(), 1);
  }
  // Holds the item under files and a record of the same name plus ".trashinfo" under info.
  fs::path trash() const { return scratch / "home" / ".local" / "share" / "Trash"; }
};

TEST_F(TrashTest, MovesAFolderToTheTrashWithItsInfo) {
  const auto bundle = scratch / "home" / "Downloads" / "Selenar.app";
  fs::create_directories(bundle.parent_path());
  makeSampleBundle(bundle);
  const auto before = snapshot(bundle);
  ASSERT_TRUE(FileOps::moveToTrash(bundle));
  EXPECT_TRUE(nothingAt(bundle));
  EXPECT_EQ(snapshot(trash() / "files" / "Selenar.app"), before);
  const auto info = readFile(trash() / "info" / "Selenar.app.trashinfo");
  EXPECT_THAT(info, HasSubstr("[Trash Info]"));
  EXPECT_THAT(info, HasSubstr("Path=" + bundle.string()));
  EXPECT_THAT(info, HasSubstr("DeletionDate="));
}

TEST_F(TrashTest, AHomeTrashThatCannotBeMadeRefusesAndLeavesTheItemWhereItIs) {
  // A regular file takes the place of the Trash folder, so no folder can be created there, even by
  // root.
  writeFile(scratch / "home" / ".local" / "share" / "Trash", "", static_cast<fs::perms>(0644));
  const auto bundle = scratch / "home" / "Selenar.app";
  makeSampleBundle(bundle);
  fs::create_directory(scratch / "cwd");
  // The working folder is new and empty, so an item trashed to a relative path by mistake would
  // show up in it.
  ASSERT_EQ(::chdir((scratch / "cwd").c_str()), 0);

  EXPECT_FALSE(FileOps::moveToTrash(bundle));
  EXPECT_TRUE(fs::is_directory(bundle));
  EXPECT_TRUE(fs::is_empty(scratch / "cwd")) << "nothing lands in the working folder";
}

TEST_F(TrashTest, FailsForNothing) { EXPECT_FALSE(FileOps::moveToTrash(scratch / "home" / "Missing.app")); }

}  // namespace
}  // namespace selenar
