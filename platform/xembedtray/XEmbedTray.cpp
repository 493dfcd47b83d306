#include "platform/xembedtray/XEmbedTray.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QIcon>
#include <QMenu>
#include <QPixmap>
#include <QSocketNotifier>
#include <QSystemTrayIcon>

#include <unistd.h>

#include <cstdio>
#include <optional>

#include "platform/xembedtray/BusMenuModel.h"
#include "platform/xembedtray/BusNames.h"
#include "platform/xembedtray/StatusItemClient.h"
#include "platform/xembedtray/XEmbedTrayMenu.h"

namespace selenar {

namespace {

void complain(const QString& line) { std::fprintf(stderr, "selenar-ui: %s\n", line.toLocal8Bit().constData()); }

// The item's bus name from `--item BUS-NAME`, the one argument there is.
std::optional<QString> itemOf(const QStringList& arguments) {
  if (arguments.size() != 2 || arguments.at(0) != QLatin1String("--item")) {
    complain(QStringLiteral("usage: selenar-ui xembed-tray --item BUS-NAME"));
    return std::nullopt;
  }
  if (!isBusName(arguments.at(1))) {
    complain(QStringLiteral("xembed-tray: \"%1\" is not a D-Bus name").arg(arguments.at(1)));
    return std::nullopt;
  }
  return arguments.at(1);
}

QIcon iconOf(const IconPixmaps& pixmaps) {
  QIcon icon;
  for (const IconPixmap& pixmap : pixmaps) {
    const QImage image = imageOfIconPixmap(pixmap);
    if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
  }
  return icon;
}

// Ends the event loop when standard input ends: the program that started this one is gone,
// or asks it to go.
class InputEndWatch final : public QObject {
 public:
  InputEndWatch() : notifier_(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, [this] {
      char buffer[256];
      const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
      if (got > 0) return;  // anything written is of no meaning
      notifier_.setEnabled(false);
      QCoreApplication::exit(0);
    });
  }

 private:
  QSocketNotifier notifier_;
};

}  // namespace

int runXEmbedTray(const QStringList& arguments) {
  const std::optional<QString> item = itemOf(arguments);
  if (!item) return 2;
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected() || !bus.interface()) {
    complain(QStringLiteral("xembed-tray: no session bus: %1").arg(bus.lastError().message()));
    return 1;
  }
  if (!bus.interface()->isServiceRegistered(*item).value()) {
    complain(QStringLiteral("xembed-tray: %1 is not on the session bus").arg(*item));
    return 1;
  }
  // Only the item's going ends this program; its menus closing does not.
  QApplication::setQuitOnLastWindowClosed(false);
  // The icon's window has the class ("Selenar", "Selenar"), as when Selenar docked it
  // itself: a tray may be set up by that name. Qt reads the variable as it makes the first window.
  if (!qEnvironmentVariableIsSet("RESOURCE_NAME")) qputenv("RESOURCE_NAME", "Selenar");

  StatusItemClient client(bus, *item);
  BusMenuModel model(bus, *item);
  XEmbedTrayMenu menu(model);
  QSystemTrayIcon icon;
  icon.setContextMenu(menu.menu());
  InputEndWatch inputEnd;

  QObject::connect(&client, &StatusItemClient::gone, qApp, [] { QCoreApplication::exit(0); });
  QObject::connect(&client, &StatusItemClient::unreadable, qApp, [&](const QString& reason) {
    complain(QStringLiteral("xembed-tray: could not read the status item of %1: %2").arg(*item, reason));
    QCoreApplication::exit(1);
  });
  QObject::connect(&client, &StatusItemClient::menuPathChanged, &model, [&] { model.setPath(client.menuPath()); });
  QObject::connect(&client, &StatusItemClient::toolTipChanged, &icon, [&] { icon.setToolTip(client.toolTipTitle()); });
  QObject::connect(&client, &StatusItemClient::pixmapsChanged, &icon, [&] {
    const QIcon picture = iconOf(client.pixmaps());
    if (picture.isNull()) return;
    icon.setIcon(picture);
    // Qt docks nothing without a picture, so the icon goes up with its first one.
    if (!icon.isVisible()) icon.show();
  });
  QObject::connect(&icon, &QSystemTrayIcon::activated, &menu, [&](QSystemTrayIcon::ActivationReason reason) {
    // In an X11 tray a left click opens the menu too; the context click already does by itself.
    if (reason == QSystemTrayIcon::Trigger && QGuiApplication::platformName() == QLatin1String("xcb")) {
      menu.menu()->popup(QCursor::pos());
    }
  });
  return QApplication::exec();
}

}  // namespace selenar
