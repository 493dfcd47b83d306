#pragma once

#include <QObject>

#include "platform/ports/ApplicationControl.h"

namespace selenar {

// The running QApplication. terminate() is queued, so the caller (a menu action, an alert's
// answer) returns first; the event loop then ends and willTerminate is emitted once, before
// the process exits with status 0.
class QtApplicationControl final : public QObject, public ApplicationControl {
  Q_OBJECT

 public:
  QtApplicationControl();

  void activate() override;
  void terminate() override;

 signals:
  void willTerminate();
};

}  // namespace selenar
