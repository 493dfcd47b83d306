/*
 * Starts dbus-daemon as a child process and takes the first line it prints as the bus address,
 * throwing when none comes.
 */
#include "tests/support/PrivateBus.h"

#include <stdexcept>

namespace selenar::testing {

PrivateBus::PrivateBus()
    : daemon_(std::make_unique<ChildProcess>(
          std::vector<std::string>{"/usr/bin/dbus-daemon", "--session", "--print-address=1", "--nofork"})) {
  const auto line = daemon_->readLine();
  if (!line || line->empty()) throw std::runtime_error("dbus-daemon did not start");
  address_ = *line;
}

}  // namespace selenar::testing
