#pragma once

#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ports/ApplicationControl.h"
#include "platform/files/Bundle.h"
#include "platform/files/FileOps.h"
#include "platform/files/TempFolder.h"
#include "update/ArchiveCheck.h"
#include "update/Installer.h"

namespace selenar {

// The file operations the swap uses; tests wrap them to make one of them fail.
struct InstallerFiles {
  std::function<void(const std::filesystem::path&)> removeAll = FileOps::removeAll;
  std::function<void(const std::filesystem::path&, const std::filesystem::path&)> copyTree = FileOps::copyTree;
  std::function<void(const std::filesystem::path&, const std::filesystem::path&)> move = FileOps::move;
  std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> exchange = FileOps::exchange;
};

// Everything the installer takes from the process it runs in. The defaults are this process's.
struct InstallerSetup {
  std::optional<BundleInfo> running = mainBundle();  // the installed bundle, which the update replaces
  std::function<std::filesystem::path()> temporaryFolder = privateTempFolder;
  std::filesystem::path codesignTool;  // empty: the running bundle's own tool
  std::filesystem::path archiveTool = "/usr/bin/bsdtar";
  std::string expectedTeam = SELENAR_TEAM_IDENTIFIER;
  std::string downloadHost = SELENAR_DOWNLOAD_HOST;
  ArchiveLimits archiveLimits;
  qint64 processId = QCoreApplication::applicationPid();
  InstallerFiles files;
};

// Installs a downloaded update archive in place of the running bundle, relaunches the new copy
// and asks the application to terminate.
//
// For tests of interrupted installs, SELENAR_INSTALL_STOP_AT=<step> kills the process with
// SIGKILL when the install reaches that step: "copying", "copied", "exchanged", "moved-aside"
// and "moved-in" (where the file system cannot exchange), and "done".
class BundleInstaller : public Installer {
 public:
  BundleInstaller(InstallerSetup setup, ApplicationControl& application);

  // The unpacking and checking tools run while the event loop goes on; should the application
  // quit meanwhile, they are killed, nothing is installed and InstallInterrupted is thrown. On
  // every failure the working folder is removed.
  void install(const std::filesystem::path& zip) override;

  // "Selenar-update-<pid>" in the temporary folder.
  std::filesystem::path workingFolder() const;

 private:
  // Unpacks, checks and swaps in the update; the working folder is left for install to clean.
  void installFrom(const std::filesystem::path& zip, const std::filesystem::path& working);
  // Puts `update` where `installed` is and leaves the old bundle at `old`.
  void swap(const std::filesystem::path& update, const std::filesystem::path& installed, const std::filesystem::path& old);
  std::string cannotWriteMessage(const std::filesystem::path& folder, const std::exception& error) const;

  InstallerSetup setup_;
  ApplicationControl& application_;
};

}  // namespace selenar
