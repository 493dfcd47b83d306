#pragma once

#include <QIcon>
#include <QProcess>

#include <memory>

#include "platform/tray/StatusItem.h"
#include "platform/tray/StatusNotifierExport.h"

namespace selenar {

class BusMenuExport;
class XEmbedTrayWatch;

// The status item on a freedesktop desktop. Where a panel speaks the StatusNotifierItem
// protocol (a StatusNotifierWatcher on the session bus), the item is exported there with its
// menu, and the panel opens that menu, drawn by itself, on a left or right click. Only where
// the desktop has nothing but an X11 system tray (XEmbed) is the item docked there, by the
// helper `selenar-ui xembed-tray`, which reads the same exports and pops up the menu on either
// click; a watcher that appears later takes the item over from that tray, and the helper ends.
class TrayStatusItem final : public StatusItem {
  Q_OBJECT

 public:
  // `pictureSides`: the sides, in pixels, of the pictures a panel is sent (panelPictureSides).
  TrayStatusItem(StatusNotifierExport::Identity identity, QList<int> pictureSides);
  ~TrayStatusItem() override;

  // True from the first time a StatusNotifierWatcher or an X11 tray was there; the image and
  // tooltip are kept current from then on, also while a restarting panel is away.
  bool isInTray() const override { return inTray_; }
  void setMenu(std::unique_ptr<Menu> menu) override;
  void setImage(const QIcon& image) override;
  void setToolTip(const QString& toolTip) override;

 private slots:
  void dockInXEmbedTrayWithoutWatcher();

 private:
  void onRegistered();
  void trayTookTheItem();
  void startXEmbedHelper();
  void endXEmbedHelper();
  void onXEmbedHelperFinished(int exitCode, QProcess::ExitStatus exitStatus);

  std::unique_ptr<Menu> menu_;
  QList<int> pictureSides_;
  bool inTray_ = false;
  std::unique_ptr<BusMenuExport> menuExport_;
  std::unique_ptr<StatusNotifierExport> statusNotifierItem_;
  std::unique_ptr<XEmbedTrayWatch> xembedTray_;
  // `selenar-ui xembed-tray`, while it shows the item in an X11 tray; its standard input stays
  // open as long as it is to run.
  std::unique_ptr<QProcess> xembedHelper_;
};

// The picture as a panel takes it: ARGB32 in network byte order.
IconPixmap iconPixmapOf(const QImage& image);

}  // namespace selenar
