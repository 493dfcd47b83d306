#include "app/CommandLine.h"
#include "app/MenuBarApp.h"
#include "platform/UserLocale.h"

int main(int argc, char** argv) {
  selenar::prepareSystemTimeZone();
  if (const auto status = selenar::runCommandLine(argc, argv)) return *status;
  return selenar::runMenuBarApp(argc, argv);
}
