// HelperAlerts against real child programs standing in for selenar-ui: the answer it reads, and
// that a helper that fails in any way gives the answer of an alert closed without a button.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ports/Alerts.h"
#include "platform/uiprocess/HelperAlerts.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/doubles/RecordingApplication.h"

namespace selenar {
namespace {

namespace fs = std::filesystem;

// With two buttons the valid answers are 0 and 1, and 2 means closed without a button.
const Alert offer{"Selenar 1.1 is available", "You have 1.0.", {"Install and Relaunch", "Later"}, AlertStyle::warning};
// An empty button list still shows one OK, so 0 is that button and 1 means closed.
const Alert notice{"Selenar is up to date", "", {}, AlertStyle::informational};
// A title from outside with a line break of its own still makes one log line.
const Alert twoLines{"Selenar 1.1\nis available", "", {"Install", "Later"}, AlertStyle::warning};

struct HelperCase {
  const char* name;
  const char* script;  // the stand-in's behaviour after it recorded its arguments
  Alert alert;
  // The index of the chosen button, or one past the last when the alert was closed or the helper
  // failed.
  int answer;
  const char* logged;  // what its one stderr line says, nullptr when nothing is logged
};

class HelperAlertsTest : public ::testing::TestWithParam<HelperCase> {
 protected:
  // A stand-in for selenar-ui that writes each argument it got, NUL-ended, to `arguments`.
  fs::path standIn(const std::string& behaviour) const {
    const fs::path program = folder / "selenar-ui";
    // The shell's printf ends each argument with a NUL, which no argument can contain, so line
    // breaks inside a text do not split it. The redirection empties the file first: each start
    // leaves only its own arguments. The owner's execute permission lets the script be started as
    // a program.
    testing::writeFile(program,
                       "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\0' \"$a\"; done > '" + arguments().string() + "'\n" +
                           behaviour + "\n",
                       fs::perms::owner_all);
    return program;
  }
  fs::path arguments() const { return folder / "arguments"; }
  // Takes the text up to each NUL as one entry, so an empty argument is kept: "a", NUL, NUL, "b",
  // NUL gives "a", "" and "b". Anything after the last NUL is left out.
  std::vector<std::string> received() const {
    std::vector<std::string> list;
    const std::string all = testing::readFile(arguments());
    for (std::size_t start = 0, end; (end = all.find('\0', start)) != std::string::npos; start = end + 1)
      list.push_back(all.substr(start, end - start));
    return list;
  }

  testing::ScratchFolder folder;
  testing::RecordingApplication application;
};

TEST_P(HelperAlertsTest, AnswersWhatTheHelperChoseOrAsClosedWhenItFails) {
  const HelperCase& c = GetParam();
  HelperAlerts alerts(application, standIn(c.script));
  ::testing::internal::CaptureStderr();
  const int answer = alerts.ask(c.alert);
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(answer, c.answer);
  EXPECT_EQ(application.activations, 1) << "the application comes to the front first";
  if (c.logged) {
    std::string title = c.alert.message;
    // The log writes a line break as a backslash and an n, so the expected title gets the same.
    // The replacement holds no line break itself, so each round leaves one fewer and the loop
    // ends.
    for (auto at = title.find('\n'); at != std::string::npos; at = title.find('\n')) title.replace(at, 1, "\\n");
    EXPECT_NE(logged.find("\"" + title + "\""), std::string::npos) << logged;
    EXPECT_NE(logged.find(c.logged), std::string::npos) << logged;
    // One line break in all: the title's own must not split the entry, nor may a second message
    // follow.
    EXPECT_EQ(std::count(logged.begin(), logged.end(), '\n'), 1) << logged;
  } else {
    // Closing without a button is a regular answer, so it is as silent as a chosen one.
    EXPECT_EQ(logged, "");
  }
}

// "ExitsWithOne" prints a valid 0 and still counts as closed: the exit status outweighs the
// output, so a failing helper cannot accept an offer. For the offer 2 is the highest answer taken
// and 3 is refused. A lone 0 without its line break is refused too. "Flood" never ends by itself,
// so ask has to stop reading at some limit to return at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, HelperAlertsTest,
    ::testing::Values(HelperCase{"FirstButton", "echo 0", offer, 0, nullptr},
                      HelperCase{"SecondButton", "echo 1", offer, 1, nullptr},
                      HelperCase{"ClosedWithoutAButton", "echo 2", offer, 2, nullptr},
                      HelperCase{"TheOneOK", "echo 0", notice, 0, nullptr},
                      HelperCase{"NoticeClosed", "echo 1", notice, 1, nullptr},
                      HelperCase{"ExitsWithOne", "echo 0; exit 1", offer, 2, "status 1"},
                      HelperCase{"ExitsWithTwoUnanswered", "exit 2", notice, 1, "status 2"},
                      HelperCase{"Garbage", "echo yes", offer, 2, "\"yes\" is no button's"},
                      HelperCase{"PastTheClosedAnswer", "echo 3", offer, 2, "\"3\" is no button's"},
                      HelperCase{"Negative", "echo -1", offer, 2, "no button's"},
                      HelperCase{"NoNewline", "printf 0", offer, 2, "no button's"},
                      HelperCase{"TwoAnswers", "printf '0\\n1\\n'", offer, 2, "\"0\\n1\" is no button's"},
                      HelperCase{"HugeNumber", "echo 99999999999999999999", offer, 2, "no button's"},
                      HelperCase{"Nothing", "true", offer, 2, "answered nothing"},
                      HelperCase{"TitleOfTwoLines", "exit 1", twoLines, 2, "status 1"},
                      HelperCase{"Killed", "kill -9 $$", offer, 2, "signal 9"},
                      HelperCase{"Flood", "while :; do echo 0; done", offer, 2, "more than an answer"}),
    [](const auto& info) { return std::string(info.param.name); });

// The body holds "--button" after a line break and one button is titled "--style": each must
// arrive as a single argument behind its own option, unquoted and unsplit.
TEST_F(HelperAlertsTest, PassesTheAlertAsItsCommandLine) {
  HelperAlerts alerts(application, standIn("echo 0"));
  const Alert alert{
      "Selenar 1.1 is available", "Notes:\n--button <b>x</b>", {"Install", "--style", "Later"}, AlertStyle::critical};
  ASSERT_EQ(alerts.ask(alert), 0);
  EXPECT_EQ(received(),
            (std::vector<std::string>{"alert", "--style", "critical", "--message", "Selenar 1.1 is available",
                                      "--informative", "Notes:\n--button <b>x</b>", "--button", "Install", "--button",
                                      "--style", "--button", "Later"}));

  // The second start overwrites the recorded arguments, so the list below is this alert's alone.
  ASSERT_EQ(alerts.ask(notice), 0);
  EXPECT_EQ(received(), (std::vector<std::string>{"alert", "--style", "informational", "--message", notice.message}))
      << "no body and no buttons: neither option";
}

// A manifest may carry up to 1 MiB of release notes: the offer is still shown.
TEST_F(HelperAlertsTest, AnOfferWithHugeReleaseNotesStillReachesTheHelper) {
  HelperAlerts alerts(application, standIn("echo 0"));
  // 1 << 20 is 1,048,576 bytes in a single text, more than Linux takes as one argument, so passing
  // it uncut would keep the helper from starting.
  const Alert alert{
      "Selenar 2.0 is available", std::string(1 << 20, 'x'), {"Install and Relaunch", "Later"}, AlertStyle::warning};
  EXPECT_EQ(alerts.ask(alert), 0);
  const auto arguments = received();
  // The command word, three options with their values and two buttons with theirs: 1 + 6 + 4 = 11.
  // That puts the title at index 4 and the body at index 6.
  ASSERT_EQ(arguments.size(), 11u);
  EXPECT_EQ(arguments[4], "Selenar 2.0 is available");
  // Only the beginning is compared, since the rest of the body may have been cut.
  EXPECT_EQ(arguments[6].substr(0, 1000), std::string(1000, 'x'));
}

TEST_F(HelperAlertsTest, AMissingHelperIsLoggedAndAnsweredAsClosed) {
  // The folder exists but the program does not, so the start itself fails and there is neither
  // output nor an exit status to judge.
  HelperAlerts alerts(application, folder / "no-such-program");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(alerts.ask(offer), 2) << "never the offer's first button";
  const std::string logged = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(logged.find("\"Selenar 1.1 is available\""), std::string::npos) << logged;
  EXPECT_NE(logged.find("no-such-program"), std::string::npos) << logged;
  // The system's own reason belongs in the line too, next to the title and the program's path.
  EXPECT_NE(logged.find("No such file"), std::string::npos) << logged;
}

}  // namespace
}  // namespace selenar
