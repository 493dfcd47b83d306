#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace selenar {

// The SELENAR_* variables through which tests of the real program stand in for a person or
// for the machine, read once by the application's entry point and handed to what they select.
struct TestHooks {
  // SELENAR_ALERT_SCRIPT: the folder whose files answer the alerts in place of dialogs.
  std::optional<std::filesystem::path> alertScript;
  // SELENAR_CLOCK_SET_FIFO: a named pipe read in place of the timerfd; each write is one set of the clock.
  std::optional<std::filesystem::path> clockSetFifo;
  // SELENAR_LOCALTIME_FILE when it is an absolute path, else /etc/localtime: the file that sets
  // the system time zone.
  std::filesystem::path localtimeFile;
  // SELENAR_INSTALL_STOP_AT: the install step at which the process kills itself; empty: none.
  std::string installStopAt;
};

// The hooks as `variable` gives the environment's values (null: not set).
TestHooks readTestHooks(const std::function<const char*(const char* name)>& variable);

}  // namespace selenar
