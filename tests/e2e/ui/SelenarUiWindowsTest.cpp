// selenar-ui's alert and About windows end to end: the real helper on a private X server with no
// window manager, answered through the X server as a person would, seen through its windows,
// its output and its exit status.
#include <QProcess>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <memory>
#include <optional>
#include <string>

#include "tests/support/e2e/MappedWindows.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {
namespace {

constexpr std::uint32_t keyReturn = 0xff0d;
constexpr std::uint32_t keyEscape = 0xff1b;
constexpr std::uint32_t keyTab = 0xff09;

class SelenarUiWindows : public ::testing::Test {
 protected:
  // The session's environment leads the helper to the test's own display. The two output channels
  // stay separate because standard output is later compared exactly with the answer, while
  // messages on standard error are only searched or shown on failure. The ASAN option keeps a
  // sanitized build from aborting when another library is loaded ahead of its runtime.
  std::unique_ptr<QProcess> start(const QStringList& arguments) {
    QProcessEnvironment environment = session.environment();
    environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    return startChild(SELENAR_UI_EXECUTABLE, arguments, environment, QProcess::SeparateChannels);
  }

  // A single look without waiting: an empty list may just mean that the window has not been mapped
  // yet, so waiting for one to appear is the work of windowWhenMapped.
  std::vector<MappedWindow> windowsTitled(const QString& title) const {
    return mappedWindowsTitled(session.display(), title);
  }

  // The one window of that title once it is mapped.
  std::optional<MappedWindow> windowWhenMapped(const QString& title) const {
    std::vector<MappedWindow> titled;
    // Each poll replaces the list, so the one that ends the wait is the one used below. A second
    // window of the same title fails the test, but the first is still returned so that the test
    // can go on.
    if (!waitUntil([&] { return !(titled = windowsTitled(title)).empty(); })) return std::nullopt;
    EXPECT_EQ(titled.size(), 1u) << title.toStdString();
    return titled.front();
  }

  // False when the wait runs out with the child still running. Callers assert on it before they
  // read the exit code, which means nothing until then.
  static bool ends(QProcess& child) {
    return waitUntil([&] { return child.state() == QProcess::NotRunning; });
  }

  // Each test has its own session. A helper held by a test body is destroyed before this member,
  // so the session outlives it.
  TestSession session;
};

struct Answering {
  // Becomes the last part of the test's name, so it has to be unique within the suite and made of
  // letters and digits.
  const char* name;
  QStringList buttons;
  std::vector<std::uint32_t> keys;  // none: asked to close
  // The index expected on standard output, without the line end that the test adds.
  const char* answer;
};

class AlertAnswered : public SelenarUiWindows, public ::testing::WithParamInterface<Answering> {};

// The whole output has to be the index and one line end. With Move, Don't Move and Quit, the focus
// starts on index 0, two Tabs take it to index 2 and Return prints "2".
TEST_P(AlertAnswered, PrintsTheChosenIndexAndExits) {
  const Answering& c = GetParam();
  QStringList arguments{"alert", "--message", "Selenar 1.1 is available", "--informative", "You have 1.0."};
  // The order of the titles gives the indices. Without titles no --button is passed at all, and
  // the alert shows its single OK.
  for (const QString& button : c.buttons) arguments << "--button" << button;
  auto helper = start(arguments);
  // A message box takes the application's name for its title.
  const auto window = windowWhenMapped("Selenar");
  ASSERT_TRUE(window) << helper->readAllStandardError().toStdString();
  // Exactly one of these two lines acts: with no keys the loop below runs zero times.
  if (c.keys.empty()) askToClose(session.display(), window->id);
  for (const auto key : c.keys) pressKey(session.display(), window->id, key);
  ASSERT_TRUE(ends(*helper));
  EXPECT_EQ(helper->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(helper->exitCode(), 0) << helper->readAllStandardError().toStdString();
  EXPECT_EQ(helper->readAllStandardOutput().toStdString(), std::string(c.answer) + "\n");
  EXPECT_TRUE(windowsTitled("Selenar").empty());
}

// Closing the window gives the same answer as Escape where there are two buttons, 1, but 0 where
// the only button is OK.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlertAnswered,
    ::testing::Values(
        // The first button is the default one.
        Answering{"ReturnChoosesTheOffer", {"Install and Relaunch", "Later"}, {keyReturn}, "0"},
        Answering{"EscapeDeclines", {"Install and Relaunch", "Later"}, {keyEscape}, "1"},
        Answering{"ClosingDeclines", {"Install and Relaunch", "Later"}, {}, "1"},
        Answering{"TheOneOK", {}, {keyReturn}, "0"}, Answering{"ClosingTheNotice", {}, {}, "0"},
        Answering{"TabToTheThirdButton", {"Move", "Don't Move", "Quit"}, {keyTab, keyTab, keyReturn}, "2"}),
    [](const auto& info) { return std::string(info.param.name); });

// Texts from outside that Qt would take for its own options stay the alert's: the window still
// shows on the session's display, with all three buttons.
TEST_F(SelenarUiWindows, TextsThatLookLikeQtOptionsAreTheAlertsOwn) {
  // An option that Qt took for itself would vanish from the arguments, perhaps along with the one
  // after it. The answer 2 can only come from an alert that still has three buttons.
  auto helper = start({"alert", "--message", "-reverse", "--informative", "-stylesheet", "--button", "-platform",
                       "--button", "offscreen", "--button", "-style=windows"});
  const auto window = windowWhenMapped("Selenar");
  ASSERT_TRUE(window) << helper->readAllStandardError().toStdString();
  for (const auto key : {keyTab, keyTab, keyReturn}) pressKey(session.display(), window->id, key);
  ASSERT_TRUE(ends(*helper));
  EXPECT_EQ(helper->exitCode(), 0) << helper->readAllStandardError().toStdString();
  EXPECT_EQ(helper->readAllStandardOutput().toStdString(), "2\n");
}

// Its answer is for the program that asked: a shell that starts it and waits stands for Selenar.
TEST_F(SelenarUiWindows, AnAlertGoesWhenTheProgramThatAskedIsGone) {
  // The program started here is the shell, so start() cannot be used and its environment is built
  // again.
  QProcessEnvironment environment = session.environment();
  environment.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
  // The first argument after the script becomes $0, so the helper's path needs no quoting inside
  // the script. Running the helper in the background and waiting keeps the shell alive as its
  // parent; a shell that replaced itself with the helper would make the kill below hit the alert
  // directly.
  auto asker = startChild(
      "/bin/sh",
      {"-c", "\"$0\" alert --message 'Selenar 1.1 is available' --button Install --button Later & wait",
       SELENAR_UI_EXECUTABLE},
      environment);
  ASSERT_TRUE(windowWhenMapped("Selenar"));
  // SIGKILL leaves the shell no chance to pass anything on, so the alert has to notice the loss by
  // itself. It is a grandchild without a QProcess here, which is why only its window is watched.
  asker->kill();
  ASSERT_TRUE(ends(*asker));
  EXPECT_TRUE(waitUntil([&] { return windowsTitled("Selenar").empty(); })) << "no alert left behind, answering nobody";
}

struct Refused {
  const char* name;
  QStringList arguments;
  // Only a part of the message, looked for in standard error.
  const char* says;
};

class BadArguments : public SelenarUiWindows, public ::testing::WithParamInterface<Refused> {};

// A refusal has to be unmistakable for the asking program: status 2 and nothing on standard output
// that could be read as a button index.
TEST_P(BadArguments, ExitWithTwoAndALineAndShowNoWindow) {
  auto helper = start(GetParam().arguments);
  ASSERT_TRUE(ends(*helper));
  EXPECT_EQ(helper->exitCode(), 2);
  const QString error = QString::fromUtf8(helper->readAllStandardError());
  EXPECT_TRUE(error.contains(GetParam().says)) << error.toStdString();
  EXPECT_EQ(helper->readAllStandardOutput(), "") << "no answer";
  // Counts windows of every title, so an error box under some other name would fail this too.
  EXPECT_EQ(mappedTopLevelWindows(session.display()), 0);
}

// The unknown option comes with valid credits, so that a missing --credits cannot be the reason
// for that refusal.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadArguments,
    ::testing::Values(
        Refused{"AlertWithoutMessage", {"alert", "--button", "OK"}, "selenar-ui alert: --message is missing"},
        Refused{"AlertStyleUnknown", {"alert", "--style", "loud", "--message", "m"}, "loud"},
        Refused{"AlertValueMissing", {"alert", "--message"}, "needs a value"},
        Refused{"AboutWithoutCredits", {"about"}, "selenar-ui about: --credits is missing"},
        Refused{"AboutUnknownOption", {"about", "--credits", "c", "--version", "2"}, "--version"}),
    [](const auto& info) { return std::string(info.param.name); });

// Lists on the display the windows it shows: the About window's requests are read in order, so
// once the line after `raise` has been answered, the raise has been done.
void requestAndWaitForIt(QProcess& helper, const QByteArray& request, QString& error) {
  // "noted" serves as a marker: the helper's complaint quotes it. Reading standard error drains it
  // and a message may arrive in pieces, so the pieces are collected in error. Pass a string that
  // does not hold the marker yet, or the wait ends at once. The caller checks for the marker, as a
  // wait that ran out is not reported here.
  helper.write(request + "\nnoted\n");
  waitUntil([&] {
    error += QString::fromUtf8(helper.readAllStandardError());
    return error.contains("\"noted\"");
  });
}

TEST_F(SelenarUiWindows, AboutComesToTheFrontOnRaiseAndClosesWhenItsInputEnds) {
  auto helper = start({"about", "--credits", "The moon in your menu bar."});
  const auto about = windowWhenMapped("About Selenar");
  ASSERT_TRUE(about) << helper->readAllStandardError().toStdString();

  // Another client's window over it, as another application's would be.
  int screenNumber = 0;
  // xcb_connect returns a connection object even on failure, so the error has to be asked for
  // separately. Disconnecting at the end of the test also removes the cover window.
  std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> other(
      xcb_connect(session.display().toLocal8Bit().constData(), &screenNumber), &xcb_disconnect);
  ASSERT_FALSE(xcb_connection_has_error(other.get()));
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(other.get())).data;
  const xcb_window_t cover = xcb_generate_id(other.get());
  xcb_create_window(other.get(), XCB_COPY_FROM_PARENT, cover, screen->root, 0, 0, 800, 600, 0,
                    XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
  xcb_map_window(other.get(), cover);
  // Requests are buffered by xcb. Waiting for the reply to this harmless query sends them and
  // shows that the server has handled the create and map before it. The reply is the caller's to
  // free.
  std::free(xcb_get_input_focus_reply(other.get(), xcb_get_input_focus(other.get()), nullptr));
  // The last window in the list is the topmost. Without this check the raise could seem to work
  // although About had never been covered.
  ASSERT_EQ(mappedWindows(session.display()).back().id, cover);

  QString error;
  requestAndWaitForIt(*helper, "raise", error);
  ASSERT_TRUE(error.contains("\"noted\"")) << error.toStdString();
  // Polled, since the helper's raise reaches the X server over a different connection from the one
  // that looks here.
  EXPECT_TRUE(waitUntil([&] { return mappedWindows(session.display()).back().id == about->id; }))
      << "raised over the other window";
  EXPECT_EQ(windowsTitled("About Selenar").size(), 1u) << "the same window, not a second one";
  EXPECT_EQ(helper->state(), QProcess::Running);

  // The helper's standard input ends here. No signal is sent, so the normal exit with 0 is its own
  // doing.
  helper->closeWriteChannel();
  ASSERT_TRUE(ends(*helper));
  EXPECT_EQ(helper->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(helper->exitCode(), 0);
  EXPECT_TRUE(windowsTitled("About Selenar").empty());
}

// The helper's input stays open throughout, so its exit comes from the closed window and not from
// the end of input.
TEST_F(SelenarUiWindows, AboutClosedByItsUserExitsWithZero) {
  auto helper = start({"about", "--credits", "The moon in your menu bar."});
  const auto about = windowWhenMapped("About Selenar");
  ASSERT_TRUE(about) << helper->readAllStandardError().toStdString();
  askToClose(session.display(), about->id);
  ASSERT_TRUE(ends(*helper));
  EXPECT_EQ(helper->exitCode(), 0) << helper->readAllStandardError().toStdString();
  EXPECT_TRUE(windowsTitled("About Selenar").empty());
}

}  // namespace
}  // namespace selenar::e2e
