#include "app/CommandLine.h"
#include "app/cli/ForwardToSelenar.h"
#include "platform/files/Bundle.h"
#include "platform/time/SystemClock.h"
#include "platform/time/UserLocale.h"

// selenar-cli: --print and --json without the status-area application's libraries (QtCore and
// ICU only), for status bars that run them every few seconds. Any other command line goes to
// Selenar beside it, so both programs answer every command line alike.
int main(int argc, char** argv) {
  if (!selenar::asksForTextView(argc, argv)) selenar::forwardToSelenar(argv);
  selenar::prepareSystemTimeZone();
  return selenar::runCommandLine(argc, argv, selenar::SystemClock(), selenar::mainBundle()).value_or(2);
}
