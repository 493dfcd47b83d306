#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace selenar {

// Turns SIGTERM and SIGINT into a Qt signal on the main thread, so that a request to end the
// process takes the same quit path as the Quit command. The handler only writes the signal's
// number to a socket pair; everything else happens in the event loop. One instance at a time;
// destroying it restores the previous handlers.
class TerminationSignals final : public QObject {
  Q_OBJECT

 public:
  TerminationSignals();
  ~TerminationSignals() override;

 signals:
  void received(int signalNumber);

 private:
  void readPending();

  int sockets_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace selenar
