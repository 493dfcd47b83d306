#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace selenar {

// What the process finds of a graphical session before Qt's platform plugin looks: Qt ends a
// process that has no display with an abort and a core dump. Plain values, so the choice can
// be tested apart from the probes.
struct GraphicalSession {
  std::string qpaPlatform;     // QT_QPA_PLATFORM as set, empty when unset
  std::string x11Display;      // DISPLAY
  std::string waylandDisplay;  // WAYLAND_DISPLAY
  bool x11Opens = false;
  bool waylandOpens = false;
};

struct DisplayChoice {
  // The platform to ask Qt for, when Qt would not pick a working one by itself.
  std::optional<std::string> qpaPlatform;
  // One line for standard error when there is nothing to show the status item on.
  std::optional<std::string> failure;
};

// `command` is the program as it was started (argv[0]), which the failure suggests with --print.
DisplayChoice chooseDisplay(const GraphicalSession& session, std::string_view command = "selenar");

// This process's session: the variables, and whether each named display accepts a connection.
GraphicalSession probeGraphicalSession();

}  // namespace selenar
