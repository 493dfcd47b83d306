#pragma once

#include <memory>
#include <string>

#include "tests/support/ChildProcess.h"

namespace selenar::testing {

// A dbus-daemon of the test's own (session configuration), stopped when the object goes. Serves
// as the session bus or, through DBUS_SYSTEM_BUS_ADDRESS, as the system bus.
class PrivateBus {
 public:
  PrivateBus();
  const std::string& address() const { return address_; }

 private:
  std::unique_ptr<ChildProcess> daemon_;
  std::string address_;
};

}  // namespace selenar::testing
