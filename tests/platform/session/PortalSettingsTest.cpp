// The portal's settings reader against a test portal on a private session bus.
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <chrono>

#include "platform/session/PortalSettings.h"
#include "tests/support/e2e/TestPortal.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/Wait.h"

namespace selenar {
namespace {

using namespace std::chrono_literals;
using e2e::waitUntil;

const QString appearance = QStringLiteral("org.freedesktop.appearance");
const QString colorScheme = QStringLiteral("color-scheme");

// One emission of the signal, kept by value so that it can be examined after the wait.
struct Said {
  QString nameSpace, key;
  QVariant value;
  bool changed;
};

// Everything one listener hears.
struct Listener {
  explicit Listener(PortalSettings& portal) {
    // The connection is bound to the context member, so it ends with the listener. A listener may
    // therefore be shorter-lived than the portal reader it listens to.
    QObject::connect(&portal, &PortalSettings::said, &context,
                     [this](const QString& nameSpace, const QString& key, const QVariant& value, bool changed) {
                       heard.push_back({nameSpace, key, value, changed});
                     });
  }
  QObject context;
  std::vector<Said> heard;
};

// The members are built in the order they are declared: the session first, then the test portal on
// it, then the reader that connects to it.
class PortalSettingsTest : public ::testing::Test {
 protected:
  e2e::TestSession session;
  // The 1 is the colour scheme the portal starts with, and the first test reads it back.
  e2e::TestPortal testPortal{session, 1};
  PortalSettings portal{session.connect(QStringLiteral("reader"))};
};

TEST_F(PortalSettingsTest, EachKeyIsReadOnceAndEveryListenerHearsItsPlainValue) {
  Listener look(portal), panel(portal);
  portal.ask(appearance, colorScheme);
  // The second question comes while the first is unanswered; the two share one read and one
  // answer.
  portal.ask(appearance, colorScheme);
  ASSERT_TRUE(waitUntil([&] { return !look.heard.empty() && !panel.heard.empty(); }));
  EXPECT_EQ(testPortal.reads(), 1);
  for (const Listener* listener : {&look, &panel}) {
    ASSERT_EQ(listener->heard.size(), 1u);
    EXPECT_EQ(listener->heard[0].key, colorScheme);
    EXPECT_EQ(listener->heard[0].value.toUInt(), 1u) << "the value, out of its variant";
    EXPECT_FALSE(listener->heard[0].changed);
  }

  // Asked again once answered: said again after the call, with no new read.
  Listener late(portal);
  portal.ask(appearance, colorScheme);
  EXPECT_TRUE(late.heard.empty()) << "not during the call";
  ASSERT_TRUE(waitUntil([&] { return !late.heard.empty(); }));
  EXPECT_EQ(late.heard[0].value.toUInt(), 1u);
  EXPECT_EQ(testPortal.reads(), 1);
}

TEST_F(PortalSettingsTest, AChangeIsSaidAndAnAnswerOlderThanItIsDropped) {
  Listener listener(portal);
  testPortal.holdAnswers();
  portal.ask(appearance, colorScheme);
  // The read has arrived but its answer is held back, so the change below overtakes it.
  ASSERT_TRUE(waitUntil([&] { return testPortal.reads() == 1; }));
  testPortal.setColorScheme(2);
  ASSERT_TRUE(waitUntil([&] { return !listener.heard.empty(); }));
  EXPECT_EQ(listener.heard[0].value.toUInt(), 2u);
  EXPECT_TRUE(listener.heard[0].changed);

  testPortal.releaseAnswers();  // answers with the scheme of now, after the change was said
  Listener after(portal);
  portal.ask(appearance, colorScheme);
  ASSERT_TRUE(waitUntil([&] { return !after.heard.empty(); }));
  EXPECT_EQ(after.heard[0].value.toUInt(), 2u);
  // Two is the most this listener may hear: the change itself, and the reply to the second
  // question, which goes to both listeners. A third would be the held answer.
  EXPECT_FALSE(waitUntil([&] { return listener.heard.size() > 2; }, 300ms)) << "the held answer says nothing";
}

TEST_F(PortalSettingsTest, AKeyThePortalDoesNotHaveSaysNothing) {
  Listener listener(portal);
  portal.ask(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("gtk-theme"));
  // Once the read is counted, silence cannot mean that the question was still on its way.
  ASSERT_TRUE(waitUntil([&] { return testPortal.reads() == 1; }));
  EXPECT_FALSE(waitUntil([&] { return !listener.heard.empty(); }, 300ms));
}

}  // namespace
}  // namespace selenar
