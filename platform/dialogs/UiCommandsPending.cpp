/*
 * Each entry point ignores its arguments, prints one line to stderr and returns 2, opening no
 * window.
 */
#include <cstdio>

#include "platform/dialogs/AboutWindow.h"
#include "platform/dialogs/AlertWindow.h"

namespace selenar {

int runAlertWindow(const QStringList&) {
  std::fputs("selenar-ui: alert is not built yet\n", stderr);
  return 2;
}

int runAboutWindow(const QStringList&) {
  std::fputs("selenar-ui: about is not built yet\n", stderr);
  return 2;
}

}  // namespace selenar
