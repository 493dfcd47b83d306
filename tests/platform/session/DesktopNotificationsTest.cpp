#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/session/DesktopNotifications.h"
#include "tests/support/e2e/TestNotificationServer.h"
#include "tests/support/e2e/TestSession.h"
#include "tests/support/e2e/Wait.h"

// The notification client against a notification server on a private session bus.
namespace selenar {
namespace {

using e2e::waitUntil;

const QString kDesktopEntry = QStringLiteral("org.example.Selenar");

struct Client {
  explicit Client(const e2e::TestSession& session,
                  std::chrono::milliseconds answerDeadline = DesktopNotifications::defaultAnswerDeadline)
      : notifications(
            session.connect(QStringLiteral("selenar")), QStringLiteral("Selenar"), kDesktopEntry,
            [this](std::string_view line) { reports.emplace_back(line); }, answerDeadline) {}

  // Sends and waits for the service's answer (or the lack of one): the id it gave, 0 for none.
  uint sendAndWait(const DesktopNotification& notification) {
    // Shared with the callback, which may come after a failed wait.
    auto answer = std::make_shared<std::optional<uint>>();
    notifications.send(notification, [answer, this](uint id) {
      *answer = id;
      answers.push_back(id);
    });
    if (!waitUntil([&] { return answer->has_value(); })) return 0;
    return **answer;
  }

  std::vector<std::string> reports;
  std::vector<uint> answers;  // every answer, in order
  DesktopNotifications notifications;
};

TEST(DesktopNotifications, ReachTheServiceWithEveryField) {
  e2e::TestSession session;
  e2e::TestNotificationServer server(session);
  Client client(session);

  const uint id = client.sendAndWait({QStringLiteral("Full Moon tomorrow"),
                                      QStringLiteral("at 09:10 \u00B7 99% illuminated"),
                                      QStringLiteral("org.example.Selenar")});
  EXPECT_NE(id, 0u);
  ASSERT_EQ(server.notifications().size(), 1u);
  const auto& received = server.notifications().front();
  EXPECT_EQ(received.applicationName, "Selenar");
  EXPECT_EQ(received.replacesId, 0u);
  EXPECT_EQ(received.icon, "org.example.Selenar");
  EXPECT_EQ(received.summary, "Full Moon tomorrow");
  EXPECT_EQ(received.body, QString::fromUtf8("at 09:10 \u00B7 99% illuminated"));
  EXPECT_TRUE(received.actions.isEmpty());
  EXPECT_EQ(received.hints.value(QStringLiteral("desktop-entry")).toString(), kDesktopEntry);
  EXPECT_EQ(received.expireTimeout, -1);
  EXPECT_TRUE(client.reports.empty());

  // A second notice is its own notification, not a replacement of the first.
  EXPECT_NE(client.sendAndWait({QStringLiteral("New Moon today at 18:00"), {}, {}}), id);
  EXPECT_EQ(server.notifications().size(), 2u);
}

TEST(DesktopNotifications, WithoutAServiceSayOneLineWhateverIsSent) {
  e2e::TestSession session;
  Client client(session);

  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.sendAndWait({QStringLiteral("Full Moon today at 21:15"), {}, {}}), 0u);
  EXPECT_EQ(client.answers.size(), 3u) << "each send is answered once";
  ASSERT_EQ(client.reports.size(), 1u);
  EXPECT_EQ(client.reports.front(), "Selenar: no desktop notification service is running; no notices are shown.");
}

TEST(DesktopNotifications, AServiceThatRefusesIsNamedOnceWithItsReason) {
  e2e::TestSession session;
  e2e::TestNotificationServer server(session);
  server.refuseWith(QStringLiteral("org.freedesktop.DBus.Error.Failed"));
  Client client(session);

  EXPECT_EQ(client.sendAndWait({QStringLiteral("Full Moon today at 21:15"), {}, {}}), 0u);
  EXPECT_EQ(client.sendAndWait({QStringLiteral("Full Moon today at 21:15"), {}, {}}), 0u);
  ASSERT_EQ(client.reports.size(), 1u);
  // The report has to carry the server's own message, not just the error name that was passed to
  // refuseWith.
  EXPECT_NE(client.reports.front().find("The test server refuses notifications."), std::string::npos);
  EXPECT_TRUE(server.notifications().empty());

  // Taken again once the service accepts: nothing more is reported.
  server.refuseWith(std::nullopt);
  EXPECT_NE(client.sendAndWait({QStringLiteral("Full Moon today at 21:15"), {}, {}}), 0u);
  EXPECT_EQ(server.notifications().size(), 1u);
  // Recovery is silent: the count still holds the one line from the refusals.
  EXPECT_EQ(client.reports.size(), 1u);
}

// A service that takes the call and never answers: the notice counts as not taken once the
// deadline has passed, and the sender learns it then, once.
TEST(DesktopNotifications, AServiceThatNeverAnswersCountsAsNotTakenAfterTheDeadline) {
  using namespace std::chrono_literals;
  e2e::TestSession session;
  e2e::TestNotificationServer server(session);
  server.staySilent(true);
  Client client(session, 300ms);

  EXPECT_EQ(client.sendAndWait({QStringLiteral("Full Moon today"), QStringLiteral("at 21:15"), {}}), 0u);
  EXPECT_EQ(server.callsReceived(), 1u);
  EXPECT_TRUE(server.notifications().empty());
  ASSERT_EQ(client.reports.size(), 1u);
  EXPECT_NE(client.reports.front().find("did not answer"), std::string::npos) << client.reports.front();

  server.staySilent(false);
  EXPECT_NE(client.sendAndWait({QStringLiteral("Full Moon today"), QStringLiteral("at 21:15"), {}}), 0u);
  EXPECT_EQ(client.answers.size(), 2u);
}

// The answer of a notice still on its way goes nowhere once the sender is gone.
TEST(DesktopNotifications, AnAnswerAfterTheSenderIsGoneIsDropped) {
  using namespace std::chrono_literals;
  e2e::TestSession session;
  e2e::TestNotificationServer server(session);
  server.staySilent(true);
  bool called = false;
  {
    DesktopNotifications notifications(
        session.connect(QStringLiteral("selenar")), QStringLiteral("Selenar"), kDesktopEntry, [](std::string_view) {},
        200ms);
    notifications.send({QStringLiteral("Full Moon today"), {}, {}}, [&called](uint) { called = true; });
    ASSERT_TRUE(waitUntil([&] { return server.callsReceived() == 1; }));
  }
  EXPECT_FALSE(waitUntil([&] { return called; }, 500ms));
}

}  // namespace
}  // namespace selenar
