#include "app/CommandLine.h"
#include "app/MenuBarApp.h"

int main(int argc, char** argv) {
  if (const auto status = selenar::runCommandLine(argc, argv)) return *status;
  return selenar::runMenuBarApp(argc, argv);
}
