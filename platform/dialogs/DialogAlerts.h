#pragma once

#include "platform/ports/Alerts.h"

namespace selenar {

// Shows `alert` in a QMessageBox, raised, activated and on top, and blocks until it is answered:
// the chosen button's index, one past the last when it ended without one. Informational alerts
// show the application's window icon.
int askInMessageBox(const Alert& alert);

}  // namespace selenar
