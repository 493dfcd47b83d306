#pragma once

#include <QObject>

#include <functional>

#include "platform/ports/ApplicationControl.h"

namespace selenar {

// The running Qt application. terminate() is queued, so the caller (a menu action, an alert's
// answer) returns first; the event loop then ends and willTerminate is emitted once, before
// the process exits with status 0. The application's windows live in another process
// (selenar-ui), so activate() does what the owner of those windows set with setActivation.
class QtApplicationControl final : public QObject, public ApplicationControl {
  Q_OBJECT

 public:
  QtApplicationControl();

  void setActivation(std::function<void()> activation) { activation_ = std::move(activation); }
  void activate() override;
  void terminate() override;

 signals:
  void willTerminate();

 private:
  std::function<void()> activation_;
};

}  // namespace selenar
