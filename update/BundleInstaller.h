#pragma once

#include <QtGlobal>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/ports/ApplicationControl.h"
#include "platform/ports/BundleInfo.h"
#include "platform/ports/Files.h"
#include "platform/ports/Processes.h"
#include "platform/ports/Relauncher.h"
#include "update/ArchiveCheck.h"
#include "update/Installer.h"

namespace selenar {

// Everything the installer takes from the process it runs in, filled in by whoever makes it
// (the application's entry point for the real one).
struct InstallerSetup {
  Files& files;
  Processes& processes;
  Relauncher& relauncher;
  std::optional<BundleInfo> running{};  // the installed bundle, which the update replaces
  // Asked at each install: making the private folder may fail, and that fails the install.
  std::function<std::filesystem::path()> temporaryFolder{};
  qint64 processId = 0;                  // names the working folder and the hidden copies
  std::filesystem::path codesignTool{};  // empty: the running bundle's own tool
  std::filesystem::path archiveTool = "/usr/bin/bsdtar";
  std::string expectedTeam = SELENAR_TEAM_IDENTIFIER;
  std::string downloadHost = SELENAR_DOWNLOAD_HOST;
  ArchiveLimits archiveLimits{};
  // For tests of interrupted installs: the step at which the process kills itself; empty: none.
  std::string stopAtStep{};
};

// Installs a downloaded update archive in place of the running bundle, relaunches the new copy
// and asks the application to terminate.
//
// For tests of interrupted installs, setup.stopAtStep kills the process with SIGKILL when the
// install reaches that step: "copying", "copied", "exchanged", "moved-aside" and "moved-in"
// (where the file system cannot exchange), and "done".
class BundleInstaller : public Installer {
 public:
  BundleInstaller(InstallerSetup setup, ApplicationControl& application);

  // The unpacking and checking tools run while the event loop goes on; should the application
  // quit meanwhile, they are killed, nothing is installed and InstallInterrupted is thrown. On
  // every failure the working folder is removed; on every outcome the archive `zip` is.
  void install(const std::filesystem::path& zip) override;

  // "Selenar-update-<pid>" in the temporary folder.
  std::filesystem::path workingFolder() const;

 private:
  // Unpacks, checks and swaps in the update; the working folder is left for install to clean.
  void installFrom(const std::filesystem::path& zip, const std::filesystem::path& working);
  // Puts `update` where `installed` is and leaves the old bundle at `old`.
  void swap(const std::filesystem::path& update, const std::filesystem::path& installed,
            const std::filesystem::path& old);
  void reachedStep(const char* step) const;
  std::string cannotWriteMessage(const std::filesystem::path& folder, const std::exception& error) const;

  InstallerSetup setup_;
  ApplicationControl& application_;
};

}  // namespace selenar
