#include "platform/dialogs/AlertWindow.h"

#include <QApplication>

#include <sys/prctl.h>

#include <csignal>
#include <cstdio>
#include <variant>

#include "platform/dialogs/AboutDialog.h"
#include "platform/dialogs/DialogAlerts.h"
#include "platform/files/Bundle.h"
#include "platform/uiprocess/UiCommandLine.h"

namespace selenar {

int runAlertWindow(const QStringList& arguments) {
  const auto parsed = parseAlertArguments(arguments);
  if (const auto* error = std::get_if<std::string>(&parsed)) {
    std::fprintf(stderr, "selenar-ui alert: %s\n", error->c_str());
    return 2;
  }
  // The alert is a question of the program that started it: once that has gone, nobody would
  // read the answer, so the window goes with it, as an alert of its own would.
  ::prctl(PR_SET_PDEATHSIG, SIGTERM);
  // Informational alerts show Selenar's own icon, which is also the window's.
  QApplication::setWindowIcon(AboutDialog::icon(mainBundle()));
  const int answer = askInMessageBox(std::get<Alert>(parsed));
  std::printf("%d\n", answer);
  return std::fflush(stdout) == 0 ? 0 : 1;
}

}  // namespace selenar
