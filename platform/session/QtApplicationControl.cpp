#include "platform/session/QtApplicationControl.h"

#include <QCoreApplication>

namespace selenar {

QtApplicationControl::QtApplicationControl() {
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &QtApplicationControl::willTerminate);
}

void QtApplicationControl::activate() {
  // An alert comes up and takes the focus by itself; an open About window is brought up.
  if (activation_) activation_();
}

void QtApplicationControl::terminate() {
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace selenar
