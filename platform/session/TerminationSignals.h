#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace selenar {

// Turns SIGTERM and SIGINT into a Qt signal on the main thread, so that a request to end the
// process takes the same quit path as the Quit command. The handler only writes the signal's
// number to a socket pair; everything else happens in the event loop. One instance at a time;
// destroying it restores the previous handlers, unless ignoreFromNowOn() was called.
class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  // Throws SystemError when the socket pair cannot be made.
  TerminationSignals();
  ~TerminationSignals() override;

  // Once the process is on its way out: further SIGTERM and SIGINT are ignored for the rest of
  // its life, also while everything is torn down after this object is gone, so that the quit
  // already under way ends it with its own exit status.
  void ignoreFromNowOn();

 signals:
  void received(int signalNumber);

 private:
  void readPending();

  int sockets_[2] = {-1, -1};
  bool ignoring_ = false;
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace selenar
