/*
 * Runs WakeWatcher against a private bus on which ordinary connections play logind or a stranger,
 * so the machine's own logind is not involved. A test sends PrepareForSleep from one of these
 * connections and counts didWake through a signal spy. To show that a signal was ignored, it first
 * flushes the same sender, since a count of zero means nothing while the message may still be on
 * its way. To show that one was accepted, it waits on the spy.
 */
#include <gtest/gtest.h>

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>

#include "platform/session/WakeWatcher.h"
#include "tests/support/PrivateBus.h"
#include "tests/support/WaitUntil.h"

namespace selenar {
namespace {

// Counts a marker signal on the watcher's own connection. The bus keeps each sender's messages
// in order, so once a sender's marker is in, everything it sent before has been delivered.
class MarkerCounter : public QObject {
  Q_OBJECT
 public slots:
  void onMarker() { ++count; }

 public:
  int count = 0;
};

class WakeWatcherTest : public ::testing::Test {
 protected:
  WakeWatcherTest() {
    watcherBus = connect("watcher");
    watcher = std::make_unique<WakeWatcher>(watcherBus);
    // The empty service name matches any sender, so one subscription serves the flush of every
    // connection.
    watcherBus.connect(QString(), "/marker", "org.selenar.Test", "Marker", &markers, SLOT(onMarker()));
  }
  // The watcher goes before the connection it uses is closed by name. `names` also holds the
  // connections opened inside test bodies.
  ~WakeWatcherTest() override {
    watcher.reset();
    for (const auto& name : names) QDBusConnection::disconnectFromBus(name);
  }

  QDBusConnection connect(const QString& name) {
    names << name;
    return QDBusConnection::connectToBus(QString::fromStdString(systemBus.address()), name);
  }
  // A true result from send() means only that the message was queued, not that it arrived.
  static void sendPrepareForSleep(QDBusConnection& from, bool sleeping) {
    auto signal = QDBusMessage::createSignal("/org/freedesktop/login1", "org.freedesktop.login1.Manager",
                                             "PrepareForSleep");
    signal << sleeping;
    ASSERT_TRUE(from.send(signal));
  }
  // Returns once everything `from` sent so far has reached the watcher's connection.
  void flush(QDBusConnection& from) {
    // The count is never reset, so each flush waits for a rise: in the first test from 0 to 1,
    // then from 1 to 2.
    const int before = markers.count;
    ASSERT_TRUE(from.send(QDBusMessage::createSignal("/marker", "org.selenar.Test", "Marker")));
    ASSERT_TRUE(testing::waitUntil([&] { return markers.count > before; }));
  }

  // Declared first, so the bus is up before any connection is made and is destroyed after the
  // other members.
  testing::PrivateBus systemBus;
  QStringList names;
  QDBusConnection watcherBus{QString()};
  MarkerCounter markers;
  std::unique_ptr<WakeWatcher> watcher;
};

TEST_F(WakeWatcherTest, LogindsEndOfSleepIsAWakeAndNothingElseIs) {
  ASSERT_TRUE(watcher->isListening());
  QSignalSpy wakes(watcher.get(), &WakeWatcher::didWake);
  auto logind = connect("logind");
  ASSERT_TRUE(logind.interface()->registerService("org.freedesktop.login1").isValid());
  auto impostor = connect("impostor");

  sendPrepareForSleep(logind, true);  // going to sleep
  sendPrepareForSleep(impostor, false);
  // Order holds per sender only, so logind's marker says nothing about the impostor's message;
  // each needs its own flush.
  flush(logind);
  flush(impostor);
  EXPECT_EQ(wakes.count(), 0);

  sendPrepareForSleep(logind, false);
  ASSERT_TRUE(wakes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
  EXPECT_EQ(wakes.count(), 1);
}

TEST_F(WakeWatcherTest, OnlyTheCurrentOwnerOfLogindsNameCounts) {
  QSignalSpy wakes(watcher.get(), &WakeWatcher::didWake);
  auto formerLogind = connect("former");
  ASSERT_TRUE(formerLogind.interface()->registerService("org.freedesktop.login1").isValid());
  // The name is released first so that the next connection can become its owner.
  ASSERT_TRUE(formerLogind.interface()->unregisterService("org.freedesktop.login1").isValid());
  auto logind = connect("logind");
  ASSERT_TRUE(logind.interface()->registerService("org.freedesktop.login1").isValid());

  sendPrepareForSleep(formerLogind, false);
  flush(formerLogind);
  EXPECT_EQ(wakes.count(), 0);
  sendPrepareForSleep(logind, false);
  ASSERT_TRUE(wakes.wait(testing::scaledMilliseconds(std::chrono::seconds(5))));
}

TEST(WakeWatcher, WithoutASystemBusItDoesNotListen) {
  auto none = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/selenar-system-bus"), "none");
  // The temporary watcher is gone by the end of this statement, before its connection is dropped.
  EXPECT_FALSE(WakeWatcher(none).isListening());
  QDBusConnection::disconnectFromBus("none");
}

}  // namespace
}  // namespace selenar

#include "WakeWatcherTest.moc"
