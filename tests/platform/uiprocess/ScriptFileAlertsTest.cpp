/*
 * Lets ScriptFileAlerts answer alerts from a folder and checks what it returns and records. Button
 * titles in `answers`, one line for each alert in turn, choose the results, and every alert asked
 * is added to `alerts.jsonl`. The title lookup is also checked alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/ports/Alerts.h"
#include "platform/uiprocess/ScriptFileAlerts.h"

namespace selenar {
namespace {

class ScriptFileAlertsTest : public ::testing::Test {
 protected:
  // The process id keeps test programs running side by side apart. Tests within one process share
  // the path, so TearDown must clear it.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("selenar-alerts-" + std::to_string(::getpid()));
  void SetUp() override { std::filesystem::create_directories(folder); }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string log() const {
    std::ifstream in(folder / "alerts.jsonl");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

const Alert kOffer{"Selenar 1.1 is available", "You have 1.0.", {"Install and Relaunch", "Later"}, AlertStyle::warning};

TEST_F(ScriptFileAlertsTest, AnswersEachAlertWithItsLine) {
  // The stream is a temporary, closed at the end of this statement, so the answers are on disk
  // before they are read.
  std::ofstream(folder / "answers") << "Later\nInstall and Relaunch\n";
  ScriptFileAlerts alerts(folder);
  EXPECT_EQ(alerts.ask(kOffer), firstButtonIndex + 1);
  EXPECT_EQ(alerts.ask(kOffer), firstButtonIndex);
}

TEST_F(ScriptFileAlertsTest, AnUnansweredAlertDeclines) {
  ScriptFileAlerts alerts(folder);
  // Without an answer the last button counts, here "Later" at index 1; with no buttons it is the
  // first index.
  EXPECT_EQ(alerts.ask(kOffer), firstButtonIndex + 1);
  EXPECT_EQ(alerts.ask(Alert{"Update failed", "Broken.", {}, AlertStyle::warning}), firstButtonIndex);
}

TEST_F(ScriptFileAlertsTest, RecordsEveryAlertAsOneJsonLine) {
  ScriptFileAlerts alerts(folder);
  alerts.ask(Alert{"Could not move Selenar", "Drag it.\n\n(\"reason\")", {}, AlertStyle::critical});
  EXPECT_EQ(log(),
            "{\"buttons\":[],\"icon\":\"error\",\"informative\":\"Drag it.\\n\\n(\\\"reason\\\")\",\"message\":\"Could "
            "not move "
            "Selenar\",\"style\":\"critical\"}\n");
}

TEST(AlertResponses, NameTheButtonPressed) {
  EXPECT_EQ(responseForTitle(kOffer, "Install and Relaunch"), 0);
  EXPECT_EQ(responseForTitle(kOffer, "Later"), 1);
}

}  // namespace
}  // namespace selenar
