/*
 * Answers for one status item on the bus and keeps it registered with the desktop's watcher. The
 * constructor exports the object and claims a service name; registration then waits until a
 * watcher is present and a first picture is set, whichever comes last, and starts again whenever
 * the watcher gets a new owner. Later changes are stored and announced as signals, but only after
 * someone has asked for the properties since the last registration. Those answers are built from
 * the stored state at each call, so a change that was not announced still reaches the next reader.
 */
#include "platform/tray/StatusNotifierExport.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>

#include <atomic>

#include "platform/tray/BusObjectMessages.h"

namespace selenar {

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString itemPath = QStringLiteral("/StatusNotifierItem");
const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString gnomeShellService = QStringLiteral("org.gnome.Shell");

// Written by hand: a name or type changed in properties(), or a method changed in handleMessage(),
// has to be changed here as well.
const QString itemInterfaceXml = QStringLiteral(
    "  <interface name=\"org.kde.StatusNotifierItem\">\n"
    "    <property name=\"Category\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"Id\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"Title\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"Status\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"WindowId\" type=\"i\" access=\"read\"/>\n"
    "    <property name=\"IconName\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"IconThemePath\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"IconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
    "    <property name=\"OverlayIconName\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"OverlayIconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
    "    <property name=\"AttentionIconName\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"AttentionIconPixmap\" type=\"a(iiay)\" access=\"read\"/>\n"
    "    <property name=\"AttentionMovieName\" type=\"s\" access=\"read\"/>\n"
    "    <property name=\"ToolTip\" type=\"(sa(iiay)ss)\" access=\"read\"/>\n"
    "    <property name=\"ItemIsMenu\" type=\"b\" access=\"read\"/>\n"
    "    <property name=\"Menu\" type=\"o\" access=\"read\"/>\n"
    "    <method name=\"ContextMenu\"><arg name=\"x\" type=\"i\" direction=\"in\"/>"
    "<arg name=\"y\" type=\"i\" direction=\"in\"/></method>\n"
    "    <method name=\"Activate\"><arg name=\"x\" type=\"i\" direction=\"in\"/>"
    "<arg name=\"y\" type=\"i\" direction=\"in\"/></method>\n"
    "    <method name=\"SecondaryActivate\"><arg name=\"x\" type=\"i\" direction=\"in\"/>"
    "<arg name=\"y\" type=\"i\" direction=\"in\"/></method>\n"
    "    <method name=\"Scroll\"><arg name=\"delta\" type=\"i\" direction=\"in\"/>"
    "<arg name=\"orientation\" type=\"s\" direction=\"in\"/></method>\n"
    "    <signal name=\"NewTitle\"/>\n"
    "    <signal name=\"NewIcon\"/>\n"
    "    <signal name=\"NewAttentionIcon\"/>\n"
    "    <signal name=\"NewOverlayIcon\"/>\n"
    "    <signal name=\"NewToolTip\"/>\n"
    "    <signal name=\"NewStatus\"><arg name=\"status\" type=\"s\"/></signal>\n"
    "  </interface>\n");

// The protocol's name for the n-th item of this process.
QString nextServiceName() {
  // Counted up before use, so process 4711 gets org.kde.StatusNotifierItem-4711-1, then -2. The
  // atomic keeps the numbers distinct across threads.
  static std::atomic<int> items{0};
  return QStringLiteral("org.kde.StatusNotifierItem-%1-%2").arg(QCoreApplication::applicationPid()).arg(++items);
}

}  // namespace

StatusNotifierExport::StatusNotifierExport(QDBusConnection bus, Identity identity, QString menuPath)
    : bus_(std::move(bus)),
      identity_(std::move(identity)),
      menuPath_(std::move(menuPath)),
      serviceName_(nextServiceName()) {
  registerStatusItemBusTypes();
  if (!bus_.isConnected()) return;
  // The object comes before the name, so whoever sees the name appear finds the object behind it.
  // If the path cannot be registered, the name is not requested.
  exported_ = bus_.registerVirtualObject(itemPath, this) && bus_.registerService(serviceName_);
  if (!exported_) return;
  // Watching begins before the question below whether a watcher is there, so one that starts
  // between the two steps is not missed.
  watcher_ = std::make_unique<QDBusServiceWatcher>(watcherService, bus_, QDBusServiceWatcher::WatchForOwnerChange);
  connect(watcher_.get(), &QDBusServiceWatcher::serviceOwnerChanged, this,
          &StatusNotifierExport::onWatcherOwnerChanged);
  // The bus itself answers at once; a watcher that starts later is seen by the service watcher.
  watcherPresent_ = bus_.interface() && bus_.interface()->isServiceRegistered(watcherService).value();
}

StatusNotifierExport::~StatusNotifierExport() {
  // Every hook and object leaves the connection before anything may release it.
  pendingRegistration_.reset();
  // Ends the reports of owner changes, which could otherwise start a new registration while the
  // item is being taken down.
  watcher_.reset();
  if (bus_.isConnected()) {
    bus_.unregisterObject(itemPath);
    bus_.unregisterService(serviceName_);
  }
}

// Called both when the first picture arrives and when a watcher appears; the call that finds both
// conditions met sends the request, the other returns here.
void StatusNotifierExport::registerWithWatcher() {
  if (!watcherPresent_ || pixmaps_.isEmpty()) return;
  // Cleared before the request goes out: a watcher may read the properties before it replies, and
  // clearing the flag in the reply would lose that read and hold back later signals.
  readSinceRegistration_ = false;
  auto call = QDBusMessage::createMethodCall(watcherService, watcherPath, watcherService,
                                             QStringLiteral("RegisterStatusNotifierItem"));
  call << nameToRegister();
  // Without a watcher the call fails at once; nothing is started for it.
  call.setAutoStartService(false);
  // Not waited for: a watcher may ask the item for its properties before it answers.
  pendingRegistration_ = std::make_unique<QDBusPendingCallWatcher>(bus_.asyncCall(call), nullptr);
  connect(pendingRegistration_.get(), &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* reply) {
    const bool taken = !reply->isError();
    // The call watcher is still emitting its signal, so it cannot be deleted on the spot. Deletion
    // is left to the event loop, and the pointer gives up ownership to avoid a second delete.
    reply->deleteLater();
    (void)pendingRegistration_.release();
    // An error is not retried here; a new watcher owner brings the next attempt.
    if (!taken) return;
    registered_ = true;
    emit registered();
  });
}

QString StatusNotifierExport::nameToRegister() const {
  // GNOME Shell's extension follows an item registered by a well-known name with a watch of
  // that name of its own, whose first report can come after its first read of the item and
  // then makes it drop the item (4 of 6 starts in a real GNOME Shell 43). Registered by the
  // connection's unique name, the item is shown every time.
  QDBusConnectionInterface* daemon = bus_.interface();
  if (daemon) {
    const QString watcherOwner = daemon->serviceOwner(watcherService).value();
    // Equal owners mean that GNOME Shell itself runs the watcher. With both at :1.23 the unique
    // name is used; with :1.40 and :1.23 the service name is. The empty check matters because two
    // names without an owner would also compare equal.
    if (!watcherOwner.isEmpty() && watcherOwner == daemon->serviceOwner(gnomeShellService).value()) {
      return bus_.baseService();
    }
  }
  return serviceName_;
}

// An empty old owner means the watcher started, an empty new one that it left, and two filled ones
// that it was replaced. A new owner knows nothing of this item, so registration is repeated in the
// last case too.
void StatusNotifierExport::onWatcherOwnerChanged(const QString&, const QString& oldOwner, const QString& newOwner) {
  // Kept aside because the flag is cleared before the signals go out, so their receivers already
  // see the item as unregistered.
  const bool wasRegistered = registered_;
  registered_ = false;
  watcherPresent_ = !newOwner.isEmpty();
  // A direct change from :1.5 to :1.9 does not count as leaving; only watcherAppeared is emitted
  // for it.
  if (!oldOwner.isEmpty() && newOwner.isEmpty() && wasRegistered) emit watcherLeft();
  if (!watcherPresent_) return;
  emit watcherAppeared();
  registerWithWatcher();
}

void StatusNotifierExport::setIconPixmaps(const IconPixmaps& pixmaps) {
  if (pixmaps == pixmaps_) return;
  // Taken before the assignment below overwrites the old list. The first picture registers the
  // item, and a different one after it sends NewIcon. Emptying the list makes the next picture
  // count as first again.
  const bool first = pixmaps_.isEmpty();
  pixmaps_ = pixmaps;
  if (first) {
    registerWithWatcher();
  } else {
    announce(QStringLiteral("NewIcon"));
  }
}

void StatusNotifierExport::setToolTip(const QString& title, const QString& description) {
  if (title == toolTipTitle_ && description == toolTipDescription_) return;
  // Stored even when announce() sends nothing, so the text is there for the first read.
  toolTipTitle_ = title;
  toolTipDescription_ = description;
  announce(QStringLiteral("NewToolTip"));
}

void StatusNotifierExport::announce(const QString& signal, const QVariantList& arguments) {
  if (exported_ && readSinceRegistration_) bus_.send(signalOf(itemPath, itemInterface, signal, arguments));
}

QVariantMap StatusNotifierExport::properties() const {
  // A typed empty list, since an empty QVariant has no D-Bus type to send. The same holds for the
  // wrapped values below: the menu path has to go out as an object path, not as a string.
  const QVariant noPixmaps = QVariant::fromValue(IconPixmaps());
  return {
      {QStringLiteral("Category"), QStringLiteral("ApplicationStatus")},
      {QStringLiteral("Id"), identity_.id},
      {QStringLiteral("Title"), identity_.title},
      {QStringLiteral("Status"), QStringLiteral("Active")},
      {QStringLiteral("WindowId"), 0},
      {QStringLiteral("IconName"), QString()},
      {QStringLiteral("IconThemePath"), QString()},
      {QStringLiteral("IconPixmap"), QVariant::fromValue(pixmaps_)},
      {QStringLiteral("OverlayIconName"), QString()},
      {QStringLiteral("OverlayIconPixmap"), noPixmaps},
      {QStringLiteral("AttentionIconName"), QString()},
      {QStringLiteral("AttentionIconPixmap"), noPixmaps},
      {QStringLiteral("AttentionMovieName"), QString()},
      {QStringLiteral("ToolTip"), QVariant::fromValue(ItemToolTip{QString(), {}, toolTipTitle_, toolTipDescription_})},
      // Any click opens the menu, which the panel draws.
      {QStringLiteral("ItemIsMenu"), true},
      {QStringLiteral("Menu"), QVariant::fromValue(QDBusObjectPath(menuPath_))},
  };
}

QString StatusNotifierExport::introspect(const QString&) const { return itemInterfaceXml; }

// Returning false leaves a message to Qt; returning true says it was answered here, so each branch
// below sends exactly one reply.
bool StatusNotifierExport::handleMessage(const QDBusMessage& message, const QDBusConnection& connection) {
  if (message.type() != QDBusMessage::MethodCallMessage) return false;
  const QString& interface = message.interface();
  const QString& member = message.member();
  if (interface == introspectableInterface) {
    connection.send(message.createReply(introspectionDocument(itemInterfaceXml)));
  } else if (interface == propertiesInterface) {
    // Set before the answer is sent, and by any call on the properties interface, whether it asks
    // for one value or all.
    readSinceRegistration_ = true;
    connection.send(propertiesAnswer(message, itemInterface, properties()));
  } else if (!interface.isEmpty() && interface != itemInterface) {
    // Calls without an interface do not end here: D-Bus allows leaving it out, so they are matched
    // by member name below.
    connection.send(unknownMethod(message));
  } else if (message.signature() != QLatin1String("ii") &&
             (member == QLatin1String("Activate") || member == QLatin1String("SecondaryActivate") ||
              member == QLatin1String("ContextMenu"))) {
    // Tested ahead of the member branches, so Activate without its two integers gets this error
    // and not the one about the menu.
    connection.send(wrongArguments(message));
  } else if (member == QLatin1String("Activate")) {
    // The item has no action of its own besides its menu. Plasma sends a left click as Activate
    // whatever ItemIsMenu says, and opens the menu when the item answers that it cannot.
    connection.send(message.createErrorReply(QDBusError::NotSupported,
                                             QStringLiteral("The item is a menu; a click opens its menu")));
  } else if (member == QLatin1String("SecondaryActivate") || member == QLatin1String("ContextMenu")) {
    // Answered, and nothing opens: the panel draws the one menu.
    connection.send(message.createReply());
  } else if (member == QLatin1String("Scroll")) {
    // A well-formed scroll is acknowledged and changes nothing. Its signature is checked here
    // because it differs from the pair of integers tested above.
    connection.send(message.signature() == QLatin1String("is") ? message.createReply() : wrongArguments(message));
  } else {
    connection.send(unknownMethod(message));
  }
  return true;
}

}  // namespace selenar
