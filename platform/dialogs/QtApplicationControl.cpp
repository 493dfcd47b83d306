#include "platform/dialogs/QtApplicationControl.h"

#include <QApplication>
#include <QWidget>

namespace selenar {

QtApplicationControl::QtApplicationControl() {
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QtApplicationControl::willTerminate);
}

void QtApplicationControl::activate() {
  // An X11 client cannot take the focus for itself as a whole; what it can do is bring its own
  // open windows up. Alerts and the About dialog then raise and activate themselves when shown.
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) {
      window->raise();
      window->activateWindow();
    }
  }
}

void QtApplicationControl::terminate() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace selenar
