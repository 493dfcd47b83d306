#include "platform/tray/TrayStatusItem.h"

#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

#include "platform/tray/XEmbedTrayWatch.h"

namespace selenar {

namespace {

// Whether two icons give the same pixels at every size the first one lists, the sizes a
// status-area host gets.
bool samePicture(const QIcon& shown, const QIcon& next) {
  const QList<QSize> sizes = next.availableSizes();
  if (sizes.isEmpty() || shown.availableSizes() != sizes) return false;
  return std::all_of(sizes.begin(), sizes.end(), [&](const QSize& size) {
    return shown.pixmap(size, 1.0).toImage() == next.pixmap(size, 1.0).toImage();
  });
}

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
// A watcher that does not answer must not hold up the launch.
constexpr int watcherQueryTimeoutMs = 2000;

}  // namespace

TrayStatusItem::TrayStatusItem() : xembedTray_(std::make_unique<XEmbedTrayWatch>()) {
  auto bus = QDBusConnection::sessionBus();
  if (bus.isConnected()) {
    statusNotifierWatcher_ = std::make_unique<QDBusServiceWatcher>(watcherService, bus,
                                                               QDBusServiceWatcher::WatchForRegistration);
    connect(statusNotifierWatcher_.get(), &QDBusServiceWatcher::serviceRegistered, this,
            &TrayStatusItem::makeTrayIconWhenTrayIsThere);
    // A watcher can be up before the panel that hosts the items registers with it.
    bus.connect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(makeTrayIconWhenTrayIsThere()));
  }
  connect(xembedTray_.get(), &XEmbedTrayWatch::trayAppeared, this, &TrayStatusItem::makeTrayIconWhenTrayIsThere,
          Qt::QueuedConnection);
  makeTrayIconWhenTrayIsThere();
}

TrayStatusItem::~TrayStatusItem() {
  // The tray icon refers to the menu; it goes first.
  tray_.reset();
}

void TrayStatusItem::makeTrayIconWhenTrayIsThere() {
  if (tray_) return;
  const bool exported = statusNotifierHostRegistered();
  if (!exported && !xembedTray_->trayPresent()) return;

  tray_ = std::make_unique<QSystemTrayIcon>();
  drawsOwnMenu_ = !exported && QGuiApplication::platformName() == QLatin1String("xcb");
  if (menu_) tray_->setContextMenu(menu_->qMenu());
  connect(tray_.get(), &QSystemTrayIcon::activated, this, &TrayStatusItem::onActivated);

  // From now on Qt follows the tray; the watches have done their part.
  if (auto bus = QDBusConnection::sessionBus(); bus.isConnected()) {
    bus.disconnect(watcherService, watcherPath, watcherService, QStringLiteral("StatusNotifierHostRegistered"), this,
                   SLOT(makeTrayIconWhenTrayIsThere()));
  }
  statusNotifierWatcher_.reset();
  xembedTray_.reset();

  // During construction no one listens yet: the owner sees isInTray() instead.
  emit trayAppeared();
}

bool TrayStatusItem::statusNotifierHostRegistered() const {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return false;
  auto* daemon = bus.interface();
  if (!daemon || !daemon->isServiceRegistered(watcherService)) return false;
  auto query = QDBusMessage::createMethodCall(watcherService, watcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                              QStringLiteral("Get"));
  query << watcherService << QStringLiteral("IsStatusNotifierHostRegistered");
  const QDBusMessage reply = bus.call(query, QDBus::Block, watcherQueryTimeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return false;
  return reply.arguments().first().value<QDBusVariant>().variant().toBool();
}

void TrayStatusItem::setMenu(std::unique_ptr<Menu> menu) {
  menu_ = std::move(menu);
  if (tray_) tray_->setContextMenu(menu_ ? menu_->qMenu() : nullptr);
}

void TrayStatusItem::setImage(const QIcon& image) {
  if (!tray_) return;
  // Every new icon makes hosts read and redraw it; a picture that did not change is not sent.
  if (tray_->isVisible() && samePicture(tray_->icon(), image)) return;
  tray_->setIcon(image);
  // Qt shows nothing without an image, so the item goes up with its first one.
  if (!tray_->isVisible()) tray_->show();
}

void TrayStatusItem::setToolTip(const QString& toolTip) {
  // Qt announces every tooltip it is given, changed or not.
  if (tray_ && tray_->toolTip() != toolTip) tray_->setToolTip(toolTip);
}

void TrayStatusItem::onActivated(QSystemTrayIcon::ActivationReason reason) {
  // In an XEmbed tray a click opens the menu, as a click on a panel's status icon does; the
  // context click already does by itself.
  if (reason == QSystemTrayIcon::Trigger && drawsOwnMenu_ && menu_) menu_->qMenu()->popup(QCursor::pos());
}

}  // namespace selenar
