#include "platform/tray/TrayStatusItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QGuiApplication>
#include <QtEndian>

#include "platform/tray/BusMenuExport.h"
#include "platform/tray/XEmbedTrayWatch.h"

namespace selenar {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString menuPath = QStringLiteral("/MenuBar");

bool watcherOnTheBus() {
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) return false;
  return bus.interface()->isServiceRegistered(watcherService).value();
}

}  // namespace

IconPixmap iconPixmapOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  IconPixmap pixmap{argb.width(), argb.height(), QByteArray(argb.width() * argb.height() * 4, Qt::Uninitialized)};
  auto* out = reinterpret_cast<uchar*>(pixmap.argb.data());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x, out += 4) qToBigEndian<quint32>(line[x], out);
  }
  return pixmap;
}

TrayStatusItem::TrayStatusItem(StatusNotifierExport::Identity identity, QList<int> pictureSides)
    : pictureSides_(std::move(pictureSides)),
      menuExport_(std::make_unique<BusMenuExport>(QDBusConnection::sessionBus(), menuPath)),
      statusNotifierItem_(
          std::make_unique<StatusNotifierExport>(QDBusConnection::sessionBus(), std::move(identity), menuPath)),
      xembedTray_(std::make_unique<XEmbedTrayWatch>()) {
  connect(statusNotifierItem_.get(), &StatusNotifierExport::registered, this, &TrayStatusItem::onRegistered);
  // The item registers with its first picture, which the owner draws once it is in a tray.
  connect(statusNotifierItem_.get(), &StatusNotifierExport::watcherAppeared, this, &TrayStatusItem::trayTookTheItem);
  connect(xembedTray_.get(), &XEmbedTrayWatch::trayAppeared, this, &TrayStatusItem::dockInXEmbedTrayWithoutWatcher,
          Qt::QueuedConnection);
  if (statusNotifierItem_->isWatcherPresent()) {
    trayTookTheItem();
  } else {
    dockInXEmbedTrayWithoutWatcher();
  }
}

TrayStatusItem::~TrayStatusItem() {
  // Everything that shows the menu goes before it.
  xembedIcon_.reset();
  menuExport_.reset();
  statusNotifierItem_.reset();
  xembedTray_.reset();
}

void TrayStatusItem::dockInXEmbedTrayWithoutWatcher() {
  if (xembedIcon_ || statusNotifierItem_->isWatcherPresent()) return;
  if (!xembedTray_ || !xembedTray_->trayPresent() || watcherOnTheBus()) return;
  // No watcher on the bus when it is made, so Qt docks the icon in the X11 tray.
  xembedIcon_ = std::make_unique<QSystemTrayIcon>();
  connect(xembedIcon_.get(), &QSystemTrayIcon::activated, this, &TrayStatusItem::onActivated);
  if (!image_.isNull()) {
    xembedIcon_->setIcon(image_);
    xembedIcon_->setToolTip(toolTip_);
    xembedIcon_->show();
  }
  trayTookTheItem();
}

void TrayStatusItem::onRegistered() {
  // A panel shows the exported item now; an icon in an X11 tray would be a second one.
  xembedIcon_.reset();
  xembedTray_.reset();
  trayTookTheItem();
}

void TrayStatusItem::trayTookTheItem() {
  if (inTray_) return;
  inTray_ = true;
  // During construction no one listens yet: the owner sees isInTray() instead.
  emit trayAppeared();
}

void TrayStatusItem::setMenu(std::unique_ptr<Menu> menu) {
  const std::unique_ptr<Menu> previous = std::move(menu_);
  menu_ = std::move(menu);
  menuExport_->setMenu(menu_.get());
}

void TrayStatusItem::setImage(const QIcon& image) {
  image_ = image;
  IconPixmaps pixmaps;
  for (int side : pictureSides_) pixmaps << iconPixmapOf(image.pixmap(QSize(side, side), 1.0).toImage());
  // Unchanged pixels are not announced.
  statusNotifierItem_->setIconPixmaps(pixmaps);
  if (xembedIcon_) {
    xembedIcon_->setIcon(image);
    // Qt shows nothing without an image, so the icon goes up with its first one.
    if (!xembedIcon_->isVisible()) xembedIcon_->show();
  }
}

void TrayStatusItem::setToolTip(const QString& toolTip) {
  toolTip_ = toolTip;
  statusNotifierItem_->setToolTip(toolTip, QString());
  if (xembedIcon_ && xembedIcon_->toolTip() != toolTip) xembedIcon_->setToolTip(toolTip);
}

void TrayStatusItem::onActivated(QSystemTrayIcon::ActivationReason reason) {
  // The menu is a model now, drawn by whoever shows it; an X11 tray gets none from here.
  Q_UNUSED(reason);
}

}  // namespace selenar
