// HelperAboutPanel against a real child program standing in for `selenar-ui about`: one window
// at a time, raised over its input, ended with the panel, reaped once it ends by itself.
#include <signal.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/uiprocess/HelperAboutPanel.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;

// Gone for good: exited and reaped (a zombie still answers kill 0).
bool reaped(qint64 pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

class HelperAboutPanelTest : public ::testing::Test {
 protected:
  // A stand-in that notes each start's pid and arguments, then does `behaviour`.
  fs::path standIn(const std::string& behaviour) const {
    const fs::path program = folder / "selenar-ui";
    testing::writeFile(program,
                       "#!/bin/sh\ncd '" + folder.path().string() +
                           "'\nprintf '%s\\0' \"$@\" > arguments\necho $$ >> starts\n" + behaviour + "\n",
                       fs::perms::owner_all);
    return program;
  }
  std::string file(const char* name) const {
    return fs::exists(folder / name) ? testing::readFile(folder / name) : std::string();
  }
  std::vector<qint64> starts() const {
    std::vector<qint64> pids;
    std::istringstream lines(file("starts"));
    for (qint64 pid; lines >> pid;) pids.push_back(pid);
    return pids;
  }

  testing::ScratchFolder folder;
};

// Reads its requests until its input ends, as the About window does.
const char* const readsUntilTheEnd = "cat > requests\necho closed > ended";

TEST_F(HelperAboutPanelTest, OneWindowAShowWhileOpenRaisesItAndThePanelEndsIt) {
  qint64 pid = 0;
  {
    HelperAboutPanel panel(standIn(readsUntilTheEnd));
    EXPECT_FALSE(panel.processId());
    panel.raise();  // none open: nothing to raise, nothing started
    panel.show("The moon in your menu bar.");
    ASSERT_TRUE(testing::waitUntil([&] { return starts().size() == 1; }));
    pid = starts().front();
    EXPECT_EQ(panel.processId(), pid);
    EXPECT_EQ(file("arguments"), std::string("about\0--credits\0The moon in your menu bar.\0", 43));

    panel.show("The moon in your menu bar.");
    panel.raise();
    EXPECT_TRUE(testing::waitUntil([&] { return file("requests") == "raise\nraise\n"; })) << file("requests");
    EXPECT_EQ(starts().size(), 1u) << "never a second window";
    EXPECT_EQ(panel.processId(), pid);
  }
  EXPECT_EQ(file("ended"), "closed\n") << "the end of its input closed it";
  EXPECT_TRUE(reaped(pid));
}

TEST_F(HelperAboutPanelTest, AWindowClosedByItsUserIsReapedAndTheNextShowOpensANewOne) {
  HelperAboutPanel panel(standIn("exit 0"));
  panel.show("credits");
  ASSERT_TRUE(testing::waitUntil([&] { return starts().size() == 1 && !panel.processId(); }));
  EXPECT_TRUE(testing::waitUntil([&] { return reaped(starts().front()); })) << "no zombie";
  panel.show("credits");
  EXPECT_TRUE(testing::waitUntil([&] { return starts().size() == 2; }));
}

TEST_F(HelperAboutPanelTest, AHelperThatIsKeptOpenIsKilledWhenThePanelGoes) {
  qint64 pid = 0;
  {
    HelperAboutPanel panel(standIn("trap '' TERM\nexec sleep 600"));
    panel.show("credits");
    ASSERT_TRUE(testing::waitUntil([&] { return starts().size() == 1; }));
    pid = starts().front();
  }
  EXPECT_TRUE(reaped(pid));
}

struct FailureCase {
  const char* name;
  const char* behaviour;  // nullptr: no program at all
  const char* logged;
};

class HelperAboutPanelFailure : public HelperAboutPanelTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HelperAboutPanelFailure, IsLoggedInOneLine) {
  const FailureCase& c = GetParam();
  ::testing::internal::CaptureStderr();
  {
    HelperAboutPanel panel(c.behaviour ? standIn(c.behaviour) : folder / "no-such-program");
    panel.show("credits");
    testing::waitUntil([&] { return !panel.processId(); });
    EXPECT_FALSE(panel.processId());
    // Its end is seen in the event loop.
    testing::waitUntil([] { return false; }, std::chrono::milliseconds(0));
  }
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("About window"), std::string::npos) << logged;
  EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
  EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
}

INSTANTIATE_TEST_SUITE_P(Cases, HelperAboutPanelFailure,
                         ::testing::Values(FailureCase{"Missing", nullptr, "no-such-program"},
                                           FailureCase{"ExitsWithThree", "exit 3", "status 3"},
                                           FailureCase{"Killed", "kill -9 $$", "ended abnormally"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace selenar
