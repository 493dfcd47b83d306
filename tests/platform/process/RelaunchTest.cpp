/*
 * Starts small shell scripts posing as application bundles and reads back what they recorded about
 * their own start. Each script writes its findings to a temporary name and then renames it, so a
 * test only waits for the record to exist before reading it. The checks cover the path and
 * arguments received, the session, signal state and open descriptors. The test process changes its
 * own working folder, signal mask and descriptors, so what one test sets must be undone before the
 * next.
 */
#include "platform/process/Relaunch.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "tests/support/Sandbox.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace selenar {
namespace {

using testing::readFile;
using testing::ScratchFolder;
using testing::waitUntil;
using testing::writeFile;

// The line ends are dropped, and a final newline adds no empty element, so the number of elements
// equals the number of lines printed.
std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> result;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

// The order is whatever the file system gives, which is enough for checking emptiness and counts.
std::vector<std::string> entries(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  return names;
}

class RelaunchTest : public ::testing::Test {
 protected:
  // A bundle whose executable records, into `record`, how it was started: its own path, its
  // argument count and arguments, then whether it leads its own session.
  fs::path makeRecordingBundle(const fs::path& bundle, const fs::path& record, const std::string& extra = "") {
    fs::create_directories(bundle / "Contents" / "Linux");
    // The rename at the end of the script makes the record appear complete in one step. Without it
    // a waiting test could read half of it.
    const auto partial = record.string() + ".partial";
    // Field 6 of the stat file is the session id, which equals the process id only for a session
    // leader. The record path stands in single quotes, so it must not contain one itself. Extra
    // commands run inside the braces, so their output follows the standard lines.
    writeFile(bundle / "Contents" / "Linux" / "Selenar",
              "#!/bin/sh\n"
              "{ printf '%s\\n' \"$0\" \"$#\" \"$@\"\n"
              "  if [ \"$(cut -d' ' -f6 /proc/$$/stat)\" = \"$$\" ]; then echo session-leader; fi\n" +
                  extra + "} > '" + partial + "'\nmv '" + partial + "' '" + record.string() + "'\n",
              static_cast<fs::perms>(0755));
    return bundle / "Contents" / "Linux" / "Selenar";
  }

  void SetUp() override {
    // The shell starts in our working folder: anything a path could make it run would land here.
    fs::create_directory(scratch / "cwd");
    // The working folder belongs to the whole process and is inherited by the started script.
    ASSERT_EQ(::chdir((scratch / "cwd").c_str()), 0);
  }

  ScratchFolder scratch;
};

TEST_F(RelaunchTest, OpensExactlyTheGivenBundleWhateverItsPathHolds) {
  // Each name holds something a shell would split, expand or run. If the path were pasted into a
  // command line, touch would leave a file behind or the bundle would not be found.
  const std::string names[] = {
      "Plain.app",
      "With spaces.app",
      "Double \"quoted\" name.app",
      "Dollar $HOME and ${PATH}.app",
      "Semicolon; touch y.app",
      "Command $(touch x) `touch z`.app",
      "Mixed \"; touch w; echo \" $1 & | > out.app",
      "-n leading dash.app",
  };
  int index = 0;
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const auto bundle = scratch / "bundles" / name;
    // A record per bundle, so the wait can't be satisfied by the file of an earlier pass.
    const auto record = scratch / ("record-" + std::to_string(index++));
    const auto executable = makeRecordingBundle(bundle, record);

    relaunch(bundle);

    ASSERT_TRUE(waitUntil([&] { return fs::exists(record); }));
    // Exactly three lines: the unchanged path, a count of zero arguments and the session mark. An
    // extra argument would add a line and change the count.
    EXPECT_THAT(lines(readFile(record)), ElementsAre(executable.string(), "0", "session-leader"));
  }
  EXPECT_THAT(entries(scratch / "cwd"), IsEmpty());
  EXPECT_THAT(entries(scratch / "bundles"), ::testing::SizeIs(std::size(names)));
}

TEST_F(RelaunchTest, TheNewCopyStartsWithNoBlockedSignalsAndNoInheritedDescriptors) {
  // The script's check of /proc/$$/fd/200 repeats this number, so both must change together.
  constexpr int leaked = 200;
  const int devNull = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(::dup2(devNull, leaked), leaked);  // dup2 leaves close-on-exec off
  ::close(devNull);
  sigset_t blocked;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  // A blocked signal and an ignored one both survive exec, so the new copy would show them unless
  // they are reset on the way.
  ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, nullptr), 0);
  std::signal(SIGUSR1, SIG_IGN);

  const auto record = scratch / "record";
  makeRecordingBundle(scratch / "Selenar.app", record,
                      // Read with builtins only: while dash starts a child it blocks every signal.
                      "  while read -r key value; do case $key in SigBlk:|SigIgn:) echo \"$key $value\";; esac; done"
                      " < /proc/$$/status\n"
                      "  if [ -e /proc/$$/fd/200 ]; then echo inherited; else echo closed; fi\n");
  relaunch(scratch / "Selenar.app");
  ASSERT_TRUE(waitUntil([&] { return fs::exists(record); }));
  ::pthread_sigmask(SIG_UNBLOCK, &blocked, nullptr);
  // Restores the default so that the ignored signal doesn't carry over into later tests in this
  // process.
  std::signal(SIGUSR1, SIG_DFL);
  ::close(leaked);

  const auto recorded = lines(readFile(record));
  // Three standard lines, then SigBlk, SigIgn and the descriptor result, which fixes the indexes 3
  // to 5 used below.
  ASSERT_EQ(recorded.size(), 6u);
  // Signals 1-31; glibc keeps two real-time signals of its own above them.
  auto standardSignals = [](const std::string& line) {
    // The value is a hexadecimal mask in which signal n is bit n-1. SIGTERM, number 15, would show
    // as 4000, and the mask keeps bits 0 to 30.
    return std::stoull(line.substr(line.find(' ') + 1), nullptr, 16) & 0x7fffffffull;
  };
  EXPECT_THAT(recorded[3], ::testing::StartsWith("SigBlk: "));
  EXPECT_EQ(standardSignals(recorded[3]), 0u) << recorded[3];
  EXPECT_THAT(recorded[4], ::testing::StartsWith("SigIgn: "));
  EXPECT_EQ(standardSignals(recorded[4]), 0u) << recorded[4];
  EXPECT_EQ(recorded[5], "closed");
}

// A failed start is not reported to the caller by an exception, so code that needs to know must
// check the bundle itself.
TEST_F(RelaunchTest, AMissingBundleIsNoErrorHere) { EXPECT_NO_THROW(relaunch(scratch / "Missing.app")); }

}  // namespace
}  // namespace selenar
