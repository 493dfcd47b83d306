// selenar-ui's command lines: what Selenar writes is read back as the same alert or credits,
// whatever the texts look like, and a wrong command line is named, never half-read.
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "platform/ports/Alerts.h"
#include "platform/uiprocess/UiCommandLine.h"

namespace selenar {
namespace {

// The parsers take what follows the command word, so the first entry is dropped. An empty line
// gives an empty list.
QStringList afterCommandWord(const std::vector<std::string>& line) {
  QStringList arguments;
  for (std::size_t i = 1; i < line.size(); ++i) arguments.append(QString::fromStdString(line[i]));
  return arguments;
}

struct RoundTrip {
  const char* name;
  Alert alert;
};

class AlertCommandLine : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(AlertCommandLine, IsReadBackAsTheSameAlert) {
  const auto line = alertCommandLine(GetParam().alert);
  ASSERT_FALSE(line.empty());
  EXPECT_EQ(line.front(), "alert");
  const auto parsed = parseAlertArguments(afterCommandWord(line));
  // The streamed std::get is evaluated only when the check fails, which is when the variant holds
  // the error text; on success it is not reached.
  ASSERT_TRUE(std::holds_alternative<Alert>(parsed)) << std::get<std::string>(parsed);
  // Compares the whole alert, so a text that was trimmed, an empty button that was dropped or a
  // changed order would show.
  EXPECT_EQ(std::get<Alert>(parsed), GetParam().alert);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AlertCommandLine,
    ::testing::Values(
        RoundTrip{
            "OfferWithTwoButtons",
            {"Selenar 1.1 is available", "You have 1.0.", {"Install and Relaunch", "Later"}, AlertStyle::warning}},
        RoundTrip{"NoButtonsNoBody", {"Selenar is up to date", "", {}, AlertStyle::informational}},
        RoundTrip{"Critical", {"Could not move Selenar", "Drag it.\n\n(\"reason\")", {}, AlertStyle::critical}},
        // Texts from outside that look like options stay texts.
        RoundTrip{"TextsThatLookLikeOptions",
                  {"--button", "--style critical", {"--message", "", "-"}, AlertStyle::warning}},
        RoundTrip{"EmptyMessageAndUnicode", {"", "Mond \xe2\x80\x94 \xe6\x9c\x88", {"\xc3\x9c"}, AlertStyle::warning}}),
    [](const auto& info) { return std::string(info.param.name); });

// Release notes may be longer than the kernel lets one argument be: they are cut, between
// characters, and say so.
TEST(AlertCommandLineText, LongerThanAnArgumentMayBeIsCutBetweenCharacters) {
  // Each round adds 9 bytes, 3 of them one character, until the notes are at least three times the
  // limit. A cut at a fixed byte could therefore fall inside a character.
  std::string notes;
  while (notes.size() < 3 * maxCommandLineTextBytes) notes += "Mond \xe2\x80\x94 ";
  const Alert alert{"Selenar 2.0 is available", notes, {"Install and Relaunch", "Later"}, AlertStyle::warning};
  const auto parsed = parseAlertArguments(afterCommandWord(alertCommandLine(alert)));
  ASSERT_TRUE(std::holds_alternative<Alert>(parsed));
  const std::string& shown = std::get<Alert>(parsed).informative;
  EXPECT_LE(shown.size(), maxCommandLineTextBytes);
  // Together with the line above this allows from 7 bytes under the limit up to the limit: room
  // for stepping back to a character's start, but not for dropping more text than needed.
  EXPECT_GT(shown.size(), maxCommandLineTextBytes - 8);
  ASSERT_TRUE(shown.ends_with("\xe2\x80\xa6"));
  // The mark that says the text was cut is three bytes long; without it, what is left must be an
  // unchanged beginning of the notes.
  const std::string kept = shown.substr(0, shown.size() - 3);
  EXPECT_EQ(notes.substr(0, kept.size()), kept);
  // Decoding puts a replacement character in place of a broken UTF-8 sequence, so finding none
  // shows that the cut fell between characters.
  EXPECT_FALSE(QString::fromStdString(kept).contains(QChar::ReplacementCharacter)) << "no character cut in two";
  EXPECT_EQ(std::get<Alert>(parsed).message, alert.message);
  EXPECT_EQ(std::get<Alert>(parsed).buttons, alert.buttons);
}

struct BadLine {
  const char* name;
  QStringList arguments;
  // Searched for anywhere in the error text, so the wording around it may change freely.
  const char* named;  // what the error line must mention
};

class AlertArgumentsRefused : public ::testing::TestWithParam<BadLine> {};

TEST_P(AlertArgumentsRefused, WithALineThatSaysWhy) {
  const auto parsed = parseAlertArguments(GetParam().arguments);
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_NE(std::get<std::string>(parsed).find(GetParam().named), std::string::npos) << std::get<std::string>(parsed);
}

// An empty line and one with only a button both name --message, the option that cannot be left
// out. An unknown style is reported by its value, "fatal". A repeated option is an error; neither
// the first nor the last value wins.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlertArgumentsRefused,
    ::testing::Values(
        BadLine{"Nothing", {}, "--message"}, BadLine{"NoMessage", {"--button", "OK"}, "--message"},
        BadLine{"ValueMissing", {"--message"}, "--message needs a value"},
        BadLine{"UnknownStyle", {"--style", "fatal", "--message", "m"}, "fatal"},
        BadLine{"UnknownOption", {"--message", "m", "--colour", "red"}, "--colour"},
        BadLine{"NotAnOption", {"message", "m"}, "message"},
        BadLine{"MessageTwice", {"--message", "a", "--message", "b"}, "more than once"},
        BadLine{"StyleTwice", {"--style", "warning", "--style", "critical", "--message", "m"}, "more than once"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AboutCommandLine, CarriesTheCreditsAndRefusesAnythingElse) {
  // The credits begin with the option's own name, to show that the value behind --credits is taken
  // as it stands.
  const QString credits = QStringLiteral("--credits\nThe moon in your menu bar.");
  const QStringList line = aboutCommandLine(credits);
  // value(0) gives an empty string for an empty list, so a missing command word fails the check
  // instead of reading past the end.
  ASSERT_EQ(line.value(0), "about");
  const auto parsed = parseAboutArguments(line.mid(1));
  ASSERT_TRUE(std::holds_alternative<QString>(parsed));
  EXPECT_EQ(std::get<QString>(parsed), credits);

  // In turn: no option at all, an option without its value, the option given twice, and an unknown
  // option after a valid one.
  for (const QStringList& bad :
       {QStringList{}, QStringList{"--credits"}, QStringList{"--credits", "a", "--credits", "b"},
        QStringList{"--credits", "a", "--raise", "now"}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(parseAboutArguments(bad))) << bad.join(' ').toStdString();
  }
}

}  // namespace
}  // namespace selenar
