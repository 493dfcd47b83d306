// The yardstick for the application's memory, wakeups and icon reads: the least a Qt 6
// status-area program with a date in it does — an icon, a tooltip holding one ICU-formatted date
// and a one-item menu — built with the same flags as Selenar.
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

#include "bench/app/IcuDate.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);

  QPixmap pixmap(22, 22);
  pixmap.fill(Qt::transparent);
  {
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::white);
    painter.drawEllipse(2, 2, 18, 18);
  }
  QMenu menu;
  QObject::connect(menu.addAction("Quit"), &QAction::triggered, &application, &QCoreApplication::quit);
  QSystemTrayIcon tray{QIcon(pixmap)};
  tray.setToolTip(QString::fromStdString(selenar::bench::formattedNow()));
  tray.setContextMenu(&menu);
  tray.show();
  return QApplication::exec();
}
