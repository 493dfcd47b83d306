/*
 * Drives the client over a private bus and checks both ends: what the server received, and what
 * the client told its caller through the finished signal and the report callback. Each test starts
 * its own session, then a server if one is wanted, then the client. A failed send finishes with id
 * 0, and repeated failures of the same kind add just one report line.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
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

// Bundles the client with the two places its results go. The callback captures this, so a Client
// must stay where it was built.
struct Client {
  explicit Client(const e2e::TestSession& session)
      : notifications(session.connect(QStringLiteral("selenar")), QStringLiteral("Selenar"), kDesktopEntry,
                      [this](std::string_view line) { reports.emplace_back(line); }),
        finished(&notifications, &DesktopNotifications::finished) {}

  // Sends and waits for the service's answer (or the lack of one).
  uint sendAndWait(const DesktopNotification& notification) {
    // Counted before the send, so that an answer arriving while send is still running is not
    // missed.
    const int before = finished.count();
    notifications.send(notification);
    // A timeout also gives 0, like a failed send. A test that must tell them apart looks at
    // finished.count().
    if (!waitUntil([&] { return finished.count() > before; })) return 0;
    return finished.last().at(0).toUInt();
  }

  // Declared ahead of notifications so that it exists before the callback can first append to it
  // and outlives the object that holds the callback.
  std::vector<std::string> reports;
  DesktopNotifications notifications;
  QSignalSpy finished;
};

TEST(DesktopNotifications, ReachTheServiceWithEveryField) {
  e2e::TestSession session;
  e2e::TestNotificationServer server(session);
  Client client(session);

  const uint id = client.sendAndWait({QStringLiteral("Full Moon tomorrow at 09:10"),
                                      QStringLiteral("Next Full Moon: 24 Dec 2026, 09:10"),
                                      QStringLiteral("org.example.Selenar")});
  EXPECT_NE(id, 0u);
  ASSERT_EQ(server.notifications().size(), 1u);
  const auto& received = server.notifications().front();
  EXPECT_EQ(received.applicationName, "Selenar");
  // In the notification protocol 0 means a new notification, not a replacement.
  EXPECT_EQ(received.replacesId, 0u);
  EXPECT_EQ(received.icon, "org.example.Selenar");
  EXPECT_EQ(received.summary, "Full Moon tomorrow at 09:10");
  EXPECT_EQ(received.body, "Next Full Moon: 24 Dec 2026, 09:10");
  EXPECT_TRUE(received.actions.isEmpty());
  EXPECT_EQ(received.hints.value(QStringLiteral("desktop-entry")).toString(), kDesktopEntry);
  // With -1 the server chooses how long the notice stays up.
  EXPECT_EQ(received.expireTimeout, -1);
  EXPECT_TRUE(client.reports.empty());

  // A second notice is its own notification, not a replacement of the first.
  EXPECT_NE(client.sendAndWait({QStringLiteral("New Moon today at 18:00"), {}, {}}), id);
  EXPECT_EQ(server.notifications().size(), 2u);
}

TEST(DesktopNotifications, WithoutAServiceSayOneLineWhateverIsSent) {
  e2e::TestSession session;
  // No server was started, so nobody owns the notification service's name on this bus.
  Client client(session);

  for (int i = 0; i < 3; ++i) EXPECT_EQ(client.sendAndWait({QStringLiteral("Full Moon today at 21:15"), {}, {}}), 0u);
  // Shows that the three zeros above were real answers and not timeouts: silence in the reports
  // must not mean silence towards the caller.
  EXPECT_EQ(client.finished.count(), 3);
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

}  // namespace
}  // namespace selenar
