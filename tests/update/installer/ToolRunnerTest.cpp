// The tool runner and the process layer under it, with real child processes.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>

#include "platform/ports/SystemError.h"
#include "platform/process/Process.h"
#include "platform/process/SpawnProcesses.h"
#include "tests/support/BundleKit.h"
#include "update/ToolRunner.h"
#include "update/UpdateError.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

const std::string kFailure = "The update archive could not be unpacked.";
const fs::path kShell = "/bin/sh";
// Stateless: the real child processes.
SpawnProcesses processes;

// Sends this process's own standard output and error into a file until restored, to show
// what a child wrote there.
class OwnStreamsToFile {
 public:
  // The copies of descriptors 1 and 2 are made in the initialiser list, before anything is
  // redirected, so that restore() has the real streams to go back to.
  explicit OwnStreamsToFile(const fs::path& file) : file_(file), output_(::dup(1)), error_(::dup(2)) {
    // Text still waiting in stdio's buffers belongs to the real streams; unflushed, it would land
    // in the file and pass for a child's output.
    std::fflush(nullptr);
    // Close-on-exec holds for this descriptor only: dup2 does not pass the flag on, so a child
    // that inherits 1 and 2 really writes into the file.
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    ::close(fd);
  }
  // A test that ends early by an exception still gets its streams back; after an explicit
  // restore() the descriptors are left alone.
  ~OwnStreamsToFile() { restore(); }

  // What reached the two streams while they went to the file.
  std::string restore() {
    if (output_ >= 0) {
      // What this process printed meanwhile has to reach the file before 1 and 2 point elsewhere
      // again.
      std::fflush(nullptr);
      ::dup2(output_, 1);
      ::dup2(error_, 2);
      ::close(output_);
      ::close(error_);
      // Marks the copies as given back. A second call would otherwise close numbers that may
      // belong to other files by then.
      output_ = error_ = -1;
    }
    return testing::readFile(file_);
  }

 private:
  fs::path file_;
  int output_;
  int error_;
};

struct Unsuccessful {
  const char* name;
  std::string script;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const Unsuccessful& value, std::ostream* out) { *out << value.name; }

class UnsuccessfulTool : public ::testing::TestWithParam<Unsuccessful> {};

// A nonzero status and death by a signal must look alike to the caller. The first script also
// complains on standard error, and none of that may show up in the message.
TEST_P(UnsuccessfulTool, GivesExactlyTheCallersSentence) {
  try {
    run(processes, kShell, {"-c", GetParam().script}, kFailure);
    // FAIL() records the failure and returns from the test; the handler below is for the tool's
    // error alone.
    FAIL() << "the tool's failure was not reported";
  } catch (const UpdateError& error) {
    EXPECT_EQ(error.message, kFailure);
    // A handler that knows only what() must show the same sentence as one that reads `message`.
    EXPECT_EQ(std::string(error.what()), kFailure);
  }
}

INSTANTIATE_TEST_SUITE_P(ToolRunner, UnsuccessfulTool,
                         ::testing::Values(Unsuccessful{"StatusOne", "echo 'bsdtar: not a zip' >&2; exit 1"},
                                           Unsuccessful{"Status255", "exit 255"},
                                           Unsuccessful{"KilledBySigkill", "kill -KILL $$"},
                                           Unsuccessful{"KilledBySigterm", "kill -TERM $$"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The unpacking tool's own first line of complaint follows the sentence: it carries the
// system's reason for a full or read-only folder.
struct Complaint {
  const char* name;
  std::string script;
  std::string message;
};

void PrintTo(const Complaint& value, std::ostream* out) { *out << value.name; }

class ComplainingTool : public ::testing::TestWithParam<Complaint> {};

TEST_P(ComplainingTool, GivesTheSentenceAndTheFirstLineOfWhy) {
  try {
    runSayingWhy(processes, kShell, {"-c", GetParam().script}, kFailure);
    FAIL() << "the tool's failure was not reported";
  } catch (const UpdateError& error) {
    EXPECT_EQ(error.message, GetParam().message);
  }
}

// The reason is added after a blank line, in parentheses. "Silent" has none, so the sentence
// stands alone without empty parentheses. In "LongLineIsCut" the script prints 500 zeros, of which
// 400 are kept and followed by an ellipsis.
INSTANTIATE_TEST_SUITE_P(
    ToolRunner, ComplainingTool,
    ::testing::Values(Complaint{"FirstLineOnly",
                                "echo 'Selenar.app/Contents/big: Write failed: No space left on device' >&2;"
                                "echo 'bsdtar: Error exit delayed from previous errors.' >&2; exit 1",
                                kFailure + "\n\n(Selenar.app/Contents/big: Write failed: No space left on device)"},
                      Complaint{"Silent", "exit 1", kFailure},
                      Complaint{"LongLineIsCut", "printf '%0500d\\n' 0 >&2; exit 1",
                                kFailure + "\n\n(" + std::string(400, '0') + "\u2026)"},
                      Complaint{"KilledAfterComplaining", "echo 'stopped' >&2; kill -KILL $$",
                                kFailure + "\n\n(stopped)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Passes by not throwing: the exit status decides, not the presence of a complaint.
TEST(ToolRunner, ComplaintWithStatusZeroIsSuccess) {
  runSayingWhy(processes, kShell, {"-c", "echo 'warning: something' >&2; exit 0"}, kFailure);
}

TEST(ToolRunner, OutputWithStatusZeroIsSuccessAndReachesNowhere) {
  ScratchFolder scratch;
  // Declared after the folder, so it is destroyed first, while the file that its destructor reads
  // still has its folder.
  OwnStreamsToFile streams(scratch / "own-streams.txt");
  // A child whose streams were left alone would inherit the redirected 1 and 2, and both lines
  // would appear in the file.
  run(processes, kShell, {"-c", "echo warning: something >&2; echo some output; exit 0"}, kFailure);
  EXPECT_EQ(streams.restore(), "");
}

// A tool that cannot be started is a SystemError with the reason and the path, not an UpdateError
// with the caller's sentence. An UpdateError would escape this handler and fail the test.
TEST(ToolRunner, MissingToolGivesTheSystemsReason) {
  try {
    run(processes, "/nonexistent/selenar-tool", {"-x"}, kFailure);
    FAIL() << "a missing tool was not reported";
  } catch (const SystemError& error) {
    EXPECT_STREQ(error.what(), "No such file or directory: /nonexistent/selenar-tool");
  }
}

TEST(ToolRunner, ToolThatIsNotExecutableGivesTheSystemsReason) {
  ScratchFolder scratch;
  const auto tool = scratch / "not-executable";
  // The script itself would succeed; only the missing execute permission stands in its way.
  testing::writeFile(tool, "#!/bin/sh\nexit 0\n");
  try {
    run(processes, tool, {}, kFailure);
    FAIL() << "a tool that cannot run was not reported";
  } catch (const SystemError& error) {
    EXPECT_EQ(std::string(error.what()), "Permission denied: " + tool.string());
  }
}

TEST(ToolRunner, ArgumentWithSpacesQuotesAndSemicolonArrivesAsOne) {
  ScratchFolder scratch;
  const auto received = scratch / "arguments";
  const std::string tricky = "a b \"c\" 'd'; touch injected $HOME `id` \\";
  // With `sh -c`, the word after the script becomes $0, so "$@" starts at `tricky`. Each argument
  // is written with a NUL behind it, which makes the boundaries visible: an argument split at its
  // spaces would leave extra NULs.
  run(processes, kShell,
      {"-c", "for a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + received.string() + "'", "sh", tricky, "last"},
      kFailure);
  // The NULs are added as characters, since a "\0" literal would append nothing.
  EXPECT_EQ(testing::readFile(received), tricky + '\0' + "last" + '\0');
  // Had a shell read the argument as code, its `touch injected` would have made this file in the
  // current folder.
  EXPECT_FALSE(fs::exists("injected"));
}

// A mebibyte is far more than a pipe normally holds, so the child blocks unless its output is
// drained or discarded. It fills standard output first: a parent that read standard error to its
// end before turning to output would wait forever.
const std::string kMebibyteToEachStream = "head -c 1048576 /dev/zero; head -c 1048576 /dev/zero >&2";

TEST(ToolRunner, ToolWritingAMebibyteToEachStreamStillFinishes) {
  run(processes, kShell, {"-c", kMebibyteToEachStream}, kFailure);
}

TEST(Process, CapturedStreamsAreReadToTheirEndWhileTheChildRuns) {
  const auto result = runProcess(kShell, {"-c", kMebibyteToEachStream + "; printf tail; printf TAIL >&2"},
                                 ChildStream::capture, ChildStream::capture);
  EXPECT_TRUE(result.succeeded());
  // 1048576 zero bytes and the four letters of the last word make 1048580; a reader that stopped
  // early would lose the tail.
  EXPECT_EQ(result.output.size(), (1u << 20) + 4);
  EXPECT_EQ(result.error.size(), (1u << 20) + 4);
  EXPECT_TRUE(result.output.ends_with("tail"));
  EXPECT_TRUE(result.error.ends_with("TAIL"));
}

// `status` has two meanings: the exit code when `exited` is true, otherwise the signal's number, 9
// for SIGKILL. Read `exited` first.
TEST(Process, TellsAnExitStatusFromASignal) {
  const auto exited = runProcess(kShell, {"-c", "exit 3"}, ChildStream::discard, ChildStream::discard);
  EXPECT_TRUE(exited.exited);
  EXPECT_EQ(exited.status, 3);
  const auto killed = runProcess(kShell, {"-c", "kill -KILL $$"}, ChildStream::discard, ChildStream::discard);
  EXPECT_FALSE(killed.exited);
  EXPECT_EQ(killed.status, 9);
  EXPECT_FALSE(killed.succeeded());
}

TEST(Process, ChildGetsNoDescriptorBeyondTheStandardThree) {
  ScratchFolder scratch;
  const int opened = ::open(scratch.path().c_str(), O_RDONLY);
  const int extra = ::fcntl(opened, F_DUPFD, 57);  // deliberately inheritable, far from ls's own
  ::close(opened);
  // F_DUPFD gives the lowest free number from 57 up, or -1 on failure, so this also catches a
  // folder that could not be opened.
  ASSERT_GE(extra, 57);
  // /proc/self is resolved by ls, so the listing shows the descriptors of the child and not those
  // of the test.
  const auto result = runProcess("/bin/ls", {"/proc/self/fd"}, ChildStream::capture, ChildStream::discard);
  ::close(extra);
  EXPECT_THAT(result.output, ::testing::Not(::testing::HasSubstr(std::to_string(extra) + "\n"))) << result.output;
}

}  // namespace
}  // namespace selenar

namespace selenar {
namespace {

TEST(ToolRunner, AToolPastItsTimeLimitIsKilledAndNamedInTheSentence) {
  const auto started = std::chrono::steady_clock::now();
  try {
    // The limit is far below the tool's own 60 seconds, so an ordinary finish cannot be what ends
    // it.
    run(processes, "/bin/sleep", {"60"}, "The update archive could not be unpacked.", std::chrono::seconds(1));
    FAIL() << "a stuck tool passed";
  } catch (const UpdateError& error) {
    EXPECT_EQ(error.message, "The update archive could not be unpacked. It did not finish within 1 seconds.");
  }
  // Well under 60 seconds proves that the tool was not waited out, with room for a slow machine.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
}

// Status 3 is an ordinary end here: `stoppedBy` stays none because the child finished by itself
// within its 20 seconds.
TEST(Process, WaitingInTheEventLoopCapturesBothStreamsAndTheStatus) {
  const auto result = runProcessInEventLoop("/bin/sh", {"-c", "echo out; echo err >&2; exit 3"}, ChildStream::capture,
                                            ChildStream::capture, std::chrono::seconds(20));
  EXPECT_EQ(result.stoppedBy, ProcessStop::none);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.status, 3);
  EXPECT_EQ(result.output, "out\n");
  EXPECT_EQ(result.error, "err\n");
}

}  // namespace
}  // namespace selenar
