/*
 * Carries SIGTERM and SIGINT out of signal context through a non-blocking socket pair. The handler
 * writes one byte to the first socket, and the notifier on the second wakes readPending(), which
 * emits received() from the event loop. The write end and the previous handlers are file-level
 * state, since a plain C handler gets no object pointer.
 */
#include "platform/session/TerminationSignals.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <system_error>

#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

int writeEnd = -1;  // read by the signal handler only
struct sigaction previousTerm {};
struct sigaction previousInt {};

extern "C" void onTerminationSignal(int signalNumber) {
  // write() may change errno, which the interrupted code could be about to check.
  const int savedErrno = errno;
  const unsigned char byte = static_cast<unsigned char>(signalNumber);
  // Nothing to do if the pipe is full: a quit is already pending.
  [[maybe_unused]] const auto written = ::write(writeEnd, &byte, 1);
  errno = savedErrno;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, sockets_) != 0) {
    const std::error_code error = lastSystemError();
    throw SystemError("socketpair for termination signals: " + error.message(), error);
  }
  // Set before the sigaction() calls below, so the handler cannot run with -1.
  writeEnd = sockets_[0];
  notifier_ = std::make_unique<QSocketNotifier>(sockets_[1], QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &TerminationSignals::readPending);

  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, &previousTerm);
  ::sigaction(SIGINT, &action, &previousInt);
}

TerminationSignals::~TerminationSignals() {
  if (!ignoring_) {
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
  }
  writeEnd = -1;
  // The notifier goes before the descriptor it watches is closed.
  notifier_.reset();
  ::close(sockets_[0]);
  ::close(sockets_[1]);
}

void TerminationSignals::ignoreFromNowOn() {
  ignoring_ = true;
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  ::sigaction(SIGTERM, &ignore, nullptr);
  ::sigaction(SIGINT, &ignore, nullptr);
}

void TerminationSignals::readPending() {
  unsigned char bytes[16];
  ssize_t count = 0;
  // One activation can cover several signals, for example bytes 15 and 2, so this reads until the
  // non-blocking socket is empty.
  while ((count = ::read(sockets_[1], bytes, sizeof bytes)) > 0) {
    for (ssize_t i = 0; i < count; ++i) emit received(bytes[i]);
  }
}

}  // namespace selenar
