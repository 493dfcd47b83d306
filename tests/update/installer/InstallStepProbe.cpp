// Runs one install in a process of its own, so that a test can kill it at a named step
// (SELENAR_INSTALL_STOP_AT).
// usage: installer_step_probe INSTALLED ZIP CODESIGN-TOOL TEMPORARY-FOLDER [--no-exchange]
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string_view>

#include "platform/files/Bundle.h"
#include "platform/process/ShellRelauncher.h"
#include "platform/process/SpawnProcesses.h"
#include "tests/support/doubles/FailingFiles.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "update/BundleInstaller.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc < 5) return 2;
  QCoreApplication app(argc, argv);
  selenar::testing::FailingFiles files;
  selenar::SpawnProcesses processes;
  selenar::ShellRelauncher relauncher;
  selenar::InstallerSetup setup{.files = files, .processes = processes, .relauncher = relauncher};
  if (const char* step = std::getenv("SELENAR_INSTALL_STOP_AT")) setup.stopAtStep = step;
  setup.running = selenar::readBundle(argv[1]);
  setup.codesignTool = argv[3];
  setup.temporaryFolder = [folder = fs::path(argv[4])] { return folder; };
  if (argc > 5 && std::string_view(argv[5]) == "--no-exchange") {
    files.cannotExchange = true;
  }
  selenar::testing::RecordingApplication application;
  try {
    selenar::BundleInstaller(setup, application).install(argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
