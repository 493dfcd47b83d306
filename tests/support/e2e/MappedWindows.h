#pragma once

#include <QString>

namespace selenar::e2e {

// How many windows are mapped directly on the display's root: in a session without a window
// manager, every shown top-level window and every popped-up menu.
int mappedTopLevelWindows(const QString& display);

}  // namespace selenar::e2e
