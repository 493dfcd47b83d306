#include "app/MenuBarApp.h"

namespace selenar {

int runMenuBarApp(int, char**) { return 0; }

}  // namespace selenar
