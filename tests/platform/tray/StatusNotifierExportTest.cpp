// The item's own object and its registration with a watcher, on a private bus.
#include <QCoreApplication>
#include <QDBusVariant>
#include <QObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "platform/tray/StatusNotifierExport.h"
#include "tests/platform/tray/BusPair.h"

namespace selenar::testing {
namespace {

const QString watcherName = "org.kde.StatusNotifierWatcher";

// The watcher's one method an item calls.
class Watcher final : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.kde.StatusNotifierWatcher")

 public:
  // Each call appends, so an item that registers again shows as a second, equal entry.
  QStringList registered;

 public slots:
  // The class info gives the interface and the slot's own name is the D-Bus method, so neither can
  // be renamed without the item's call failing.
  void RegisterStatusNotifierItem(const QString& service) { registered << service; }
};

// Counts one signal of the item.
class Announcements final : public QObject {
  Q_OBJECT

 public:
  // Subscribes on the connection it is given, the panel's in these tests, so what it counts has
  // really crossed the bus. The slot takes no arguments and so fits the signal whatever it
  // carries.
  Announcements(QDBusConnection connection, QString service, QString signal)
      : connection_(std::move(connection)), service_(std::move(service)), signal_(std::move(signal)) {
    connection_.connect(service_, "/StatusNotifierItem", "org.kde.StatusNotifierItem", signal_, this, SLOT(count()));
  }
  ~Announcements() override {
    // QtDBus finds the subscription by the same service, path, interface, signal and slot it was
    // made with; keep both lists equal.
    connection_.disconnect(service_, "/StatusNotifierItem", "org.kde.StatusNotifierItem", signal_, this, SLOT(count()));
  }
  int seen = 0;

 private slots:
  void count() { ++seen; }

 private:
  QDBusConnection connection_;
  QString service_;
  QString signal_;
};

class StatusNotifierExportTest : public ::testing::Test {
 protected:
  void startWatcher() {
    // The object is exported before the name is taken: an item may call as soon as the name has an
    // owner, and must find the object there.
    ASSERT_TRUE(bus.panel.registerObject("/StatusNotifierWatcher", &watcher, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.panel.registerService(watcherName));
  }
  // Also runs from the destructor when no watcher was started or it has already stopped; both
  // calls then change nothing. The name goes first, so it is not owned while its object is
  // missing.
  void stopWatcher() {
    bus.panel.unregisterService(watcherName);
    bus.panel.unregisterObject("/StatusNotifierWatcher");
  }
  ~StatusNotifierExportTest() override {
    // The item goes while both connections are open, as BusPair requires, and before its watcher
    // does, so no departure reaches an item under destruction.
    item.reset();
    stopWatcher();
  }

  // Reads as a panel does, through the standard Properties interface. Get answers with a variant
  // inside a variant, hence the two unwrappings. An error reply carries text instead, which holds
  // no QDBusVariant, so it ends as an invalid QVariant just as an empty reply does.
  QVariant property(const QString& name) const {
    const auto reply = bus.call("/StatusNotifierItem", "org.freedesktop.DBus.Properties", "Get",
                                {QString("org.kde.StatusNotifierItem"), name});
    return reply.arguments().isEmpty() ? QVariant() : reply.arguments().at(0).value<QDBusVariant>().variant();
  }

  // The length 4 is passed so that the array takes exactly these bytes, without the literal's
  // closing zero.
  const IconPixmaps picture{{1, 1, QByteArray("\xff\x01\x02\x03", 4)}};
  // Declared before the watcher and the item, so it is destroyed after them and its connections
  // outlast both.
  BusPair bus;
  Watcher watcher;
  std::unique_ptr<StatusNotifierExport> item;
};

TEST_F(StatusNotifierExportTest, RegistersItsOwnNameAndAgainWithEachNewWatcher) {
  startWatcher();
  item = std::make_unique<StatusNotifierExport>(bus.exporting,
                                                StatusNotifierExport::Identity{"org.example.Moon", "Moon"}, "/MenuBar");
  ASSERT_TRUE(item->isExported());
  // True straight after construction, with no event loop run in between: a watcher that is already
  // there is found at once.
  EXPECT_TRUE(item->isWatcherPresent());
  // Runs the event loop for a while, so that a registration sent too early would arrive and be
  // seen in the empty list below.
  letTimePass(std::chrono::milliseconds(50));
  EXPECT_TRUE(watcher.registered.isEmpty()) << "an item without a picture does not register";
  item->setIconPixmaps(picture);
  // With process id 4711 this is "org.kde.StatusNotifierItem-4711-". What follows the last dash is
  // left open.
  const QString expectedPrefix = QString("org.kde.StatusNotifierItem-%1-").arg(QCoreApplication::applicationPid());
  EXPECT_TRUE(item->serviceName().startsWith(expectedPrefix)) << item->serviceName().toStdString();
  // The watcher's slot runs from this thread's event loop, so the registration can only get
  // through while the test waits.
  ASSERT_TRUE(waitUntil([&] { return item->isRegistered(); }));
  EXPECT_EQ(watcher.registered, QStringList{item->serviceName()});

  EXPECT_EQ(property("ItemIsMenu").toBool(), true);
  EXPECT_EQ(property("Id").toString(), "org.example.Moon");
  EXPECT_EQ(property("Title").toString(), "Moon");
  EXPECT_EQ(property("Status").toString(), "Active");
  EXPECT_EQ(property("Category").toString(), "ApplicationStatus");

  // The panel restarts: its watcher leaves the bus and comes back.
  QSignalSpy registrations(item.get(), &StatusNotifierExport::registered);
  // Both spies are made after the first registration, so a count of 1 below means the departure
  // and the return alone.
  QSignalSpy departures(item.get(), &StatusNotifierExport::watcherLeft);
  stopWatcher();
  // The departure must be seen before the watcher starts again; otherwise the item might not have
  // dropped its old registration yet.
  ASSERT_TRUE(waitUntil([&] { return departures.count() == 1; }));
  EXPECT_FALSE(item->isRegistered());
  startWatcher();
  ASSERT_TRUE(waitUntil([&] { return registrations.count() == 1; }));
  // The same name twice: the item keeps its service name across watchers.
  EXPECT_EQ(watcher.registered, (QStringList{item->serviceName(), item->serviceName()}));
}

// GNOME Shell's watcher drops some items registered by a well-known name: it gets the unique one.
TEST_F(StatusNotifierExportTest, RegistersWithGnomeShellsWatcherByItsUniqueName) {
  // The shell's name is taken before the watcher's and before the item exists, so it is there
  // whenever the item looks for it.
  ASSERT_TRUE(bus.panel.registerService("org.gnome.Shell"));
  startWatcher();
  item = std::make_unique<StatusNotifierExport>(bus.exporting, StatusNotifierExport::Identity{"Moon", "Moon"},
                                                "/MenuBar");
  item->setIconPixmaps(picture);
  ASSERT_TRUE(waitUntil([&] { return item->isRegistered(); }));
  // baseService() is the name the bus itself gave the connection, of the form ":1.7", not the
  // item's serviceName().
  EXPECT_EQ(watcher.registered, QStringList{bus.exporting.baseService()});
  // stopWatcher gives back only the watcher's name, so this one is given back here.
  bus.panel.unregisterService("org.gnome.Shell");
}

TEST_F(StatusNotifierExportTest, WithoutAWatcherStaysUnregisteredUntilOneComes) {
  item = std::make_unique<StatusNotifierExport>(bus.exporting, StatusNotifierExport::Identity{"Moon", "Moon"},
                                                "/MenuBar");
  QSignalSpy appeared(item.get(), &StatusNotifierExport::watcherAppeared);
  item->setIconPixmaps(picture);
  // The picture is set, so only the lack of a watcher holds the registration back; the wait gives
  // a wrong one time to show.
  letTimePass(std::chrono::milliseconds(100));
  EXPECT_FALSE(item->isWatcherPresent());
  EXPECT_FALSE(item->isRegistered());
  startWatcher();
  EXPECT_TRUE(waitUntil([&] { return item->isRegistered(); }));
  EXPECT_EQ(appeared.count(), 1);
}

// No watcher runs here: the counters listen to the item's own service name, so announcements do
// not depend on a registration.
TEST_F(StatusNotifierExportTest, AnnouncesOnlyWhatChanged) {
  item = std::make_unique<StatusNotifierExport>(bus.exporting, StatusNotifierExport::Identity{"Moon", "Moon"},
                                                "/MenuBar");
  Announcements icons(bus.panel, item->serviceName(), "NewIcon");
  Announcements toolTips(bus.panel, item->serviceName(), "NewToolTip");
  letTimePass(std::chrono::milliseconds(20));  // the match rules reach the bus
  item->setIconPixmaps(picture);
  item->setToolTip("New Moon", QString());
  // Nothing is announced to a panel that has not read the item yet: its first read gives it all.
  ASSERT_EQ(property("ToolTip").isValid(), true);
  // The bus keeps the order of one sender's messages, so a signal sent before the reply to this
  // read would have been counted by now. The sum is 0 only if both are.
  EXPECT_EQ(icons.seen + toolTips.seen, 0);
  item->setIconPixmaps({{1, 1, QByteArray("\xff\x01\x02\x05", 4)}});
  // Equal to the picture just set, so it must send nothing; the tooltip is repeated below for the
  // same reason.
  item->setIconPixmaps({{1, 1, QByteArray("\xff\x01\x02\x05", 4)}});
  item->setToolTip("Full Moon", QString());
  item->setToolTip("Full Moon", QString());
  ASSERT_TRUE(waitUntil([&] { return icons.seen == 1 && toolTips.seen == 1; }));
  // Differs from the last picture in one byte, which is enough for a second NewIcon. The panel has
  // not read the item again since the first one: a single read opens the way for all later
  // signals.
  item->setIconPixmaps({{1, 1, QByteArray("\xff\x01\x02\x04", 4)}});
  ASSERT_TRUE(waitUntil([&] { return icons.seen == 2; }));
  // The reads after the signals come after them too: nothing more was sent before.
  EXPECT_EQ(property("Status").toString(), "Active");
  EXPECT_EQ(icons.seen, 2);
  EXPECT_EQ(toolTips.seen, 1);
}

TEST_F(StatusNotifierExportTest, ClicksAreAnsweredActivateAsNotSupportedAndWrongArgumentsRefused) {
  item = std::make_unique<StatusNotifierExport>(bus.exporting, StatusNotifierExport::Identity{"Moon", "Moon"},
                                                "/MenuBar");
  const QString itemInterface = "org.kde.StatusNotifierItem";
  // Only a normal reply is asked for; what the item does on these clicks is not checked here.
  for (const QString method : {"SecondaryActivate", "ContextMenu"}) {
    EXPECT_EQ(bus.call("/StatusNotifierItem", itemInterface, method, {10, 20}).type(), QDBusMessage::ReplyMessage)
        << method.toStdString();
  }
  // A panel that sends a left click as Activate opens the menu when the item says it cannot.
  const QDBusMessage activated = bus.call("/StatusNotifierItem", itemInterface, "Activate", {10, 20});
  EXPECT_EQ(activated.type(), QDBusMessage::ErrorMessage);
  // BusPair makes an error message of its own when no answer comes, so the type alone would not
  // show that the item refused. The name does.
  EXPECT_EQ(activated.errorName(), "org.freedesktop.DBus.Error.NotSupported");
  EXPECT_EQ(bus.call("/StatusNotifierItem", itemInterface, "Scroll", {120, QString("vertical")}).type(),
            QDBusMessage::ReplyMessage);
  EXPECT_EQ(bus.call("/StatusNotifierItem", itemInterface, "Activate", {QString("x")}).type(),
            QDBusMessage::ErrorMessage);
  EXPECT_EQ(bus.call("/StatusNotifierItem", itemInterface, "Explode", {}).type(), QDBusMessage::ErrorMessage);
}

}  // namespace
}  // namespace selenar::testing

#include "StatusNotifierExportTest.moc"
