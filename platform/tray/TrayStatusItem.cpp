#include "platform/tray/TrayStatusItem.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

#include "platform/process/HelperPrograms.h"
#include "platform/tray/BusMenuExport.h"
#include "platform/tray/XEmbedTrayWatch.h"

namespace selenar {

namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString menuPath = QStringLiteral("/MenuBar");
// How long the helper may take to end once told to before it is killed.
constexpr int helperEndMilliseconds = 2000;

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
  // Everything that shows the menu goes before it: the helper, and any helper still ending.
  endXEmbedHelper();
  for (QProcess* helper : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
    if (!helper->waitForFinished(helperEndMilliseconds)) {
      helper->kill();
      helper->waitForFinished(helperEndMilliseconds);
    }
    delete helper;
  }
  menuExport_.reset();
  statusNotifierItem_.reset();
  xembedTray_.reset();
}

void TrayStatusItem::dockInXEmbedTrayWithoutWatcher() {
  if (xembedHelper_ || statusNotifierItem_->isWatcherPresent()) return;
  if (!xembedTray_ || !xembedTray_->trayPresent() || watcherOnTheBus()) return;
  startXEmbedHelper();
  trayTookTheItem();
}

void TrayStatusItem::startXEmbedHelper() {
  // The helper reads the item and its menu where they are exported, by this connection's name.
  const QString item = QDBusConnection::sessionBus().baseService();
  if (item.isEmpty()) return;
  xembedHelper_ = std::make_unique<QProcess>();
  // Its complaints go where this program's go; its standard input is the pipe that ends with us.
  xembedHelper_->setProcessChannelMode(QProcess::ForwardedChannels);
  connect(xembedHelper_.get(), &QProcess::finished, this, &TrayStatusItem::onXEmbedHelperFinished);
  connect(xembedHelper_.get(), &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
    if (error != QProcess::FailedToStart) return;
    std::fprintf(stderr, "Selenar: could not start %s for the X11 tray: %s\n",
                 xembedHelper_->program().toLocal8Bit().constData(),
                 xembedHelper_->errorString().toLocal8Bit().constData());
    // It is tried again when a tray next appears.
    xembedHelper_.release()->deleteLater();
  });
  xembedHelper_->start(QString::fromStdString(uiProgramBesideExecutable().string()),
                       {QStringLiteral("xembed-tray"), QStringLiteral("--item"), item});
}

void TrayStatusItem::endXEmbedHelper() {
  if (!xembedHelper_) return;
  // Its input ending tells it to go; it is not waited for, but killed should it not go.
  disconnect(xembedHelper_.get(), nullptr, this, nullptr);
  QProcess* helper = xembedHelper_.release();
  helper->setParent(this);
  if (helper->state() == QProcess::NotRunning) {
    helper->deleteLater();
    return;
  }
  connect(helper, &QProcess::finished, helper, &QObject::deleteLater);
  QTimer::singleShot(helperEndMilliseconds, helper, &QProcess::kill);
  helper->closeWriteChannel();
}

void TrayStatusItem::onXEmbedHelperFinished(int exitCode, QProcess::ExitStatus exitStatus) {
  if (exitStatus == QProcess::CrashExit) {
    std::fputs("Selenar: the X11 tray helper stopped abnormally; it starts again when a tray next appears\n", stderr);
  } else if (exitCode != 0) {
    std::fprintf(stderr,
                 "Selenar: the X11 tray helper ended with status %d; it starts again when a tray next appears\n",
                 exitCode);
  }
  // Not started again at once: what made it end would end it again.
  xembedHelper_.release()->deleteLater();
}

void TrayStatusItem::onRegistered() {
  // A panel shows the exported item now; an icon in an X11 tray would be a second one.
  endXEmbedHelper();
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
  IconPixmaps pixmaps;
  for (int side : pictureSides_) pixmaps << iconPixmapOf(image.pixmap(QSize(side, side), 1.0).toImage());
  // Unchanged pixels are not announced.
  statusNotifierItem_->setIconPixmaps(pixmaps);
}

void TrayStatusItem::setToolTip(const QString& toolTip) { statusNotifierItem_->setToolTip(toolTip, QString()); }

}  // namespace selenar
