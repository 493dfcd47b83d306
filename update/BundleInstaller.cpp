#include "update/BundleInstaller.h"

#include <QCoreApplication>

#include <signal.h>

#include "platform/ports/HiddenSibling.h"
#include "platform/ports/SystemError.h"
#include "update/SignatureCheck.h"
#include "update/ToolRunner.h"
#include "update/UpdateError.h"
#include "update/Version.h"

namespace selenar {

namespace fs = std::filesystem;

namespace {

// For the steps whose failure changes nothing that matters.
template <typename Step>
void bestEffort(Step step) {
  try {
    step();
  } catch (const std::exception&) {}
}

// Removes the archive when the install is done with it, on every way out of install.
struct ArchiveRemoval {
  Files& files;
  const fs::path& zip;
  ~ArchiveRemoval() {
    bestEffort([&] { files.removeAll(zip); });
  }
};

}  // namespace

BundleInstaller::BundleInstaller(InstallerSetup setup, ApplicationControl& application)
    : setup_(std::move(setup)), application_(application) {}

// The test hook for interrupted installs, documented with BundleInstaller.
void BundleInstaller::reachedStep(const char* step) const {
  if (!setup_.stopAtStep.empty() && setup_.stopAtStep == step) ::raise(SIGKILL);
}

fs::path BundleInstaller::workingFolder() const {
  return setup_.temporaryFolder() / ("Selenar-update-" + std::to_string(setup_.processId));
}

void BundleInstaller::install(const fs::path& zip) {
  // Done with the archive whatever the outcome: it is kept in the private temporary folder,
  // which is often memory, and the next download fetches its own.
  const ArchiveRemoval removal{setup_.files, zip};
  if (!setup_.running)
    throw UpdateError(QCoreApplication::translate(
                          "Update", "Selenar is not running from its application bundle, so it cannot update itself.")
                          .toStdString());

  const fs::path working = workingFolder();
  bestEffort([&] { setup_.files.removeAll(working); });
  try {
    installFrom(zip, working);
  } catch (...) {
    // A refused archive leaves nothing behind (the working folder is often in RAM).
    bestEffort([&] { setup_.files.removeAll(working); });
    throw;
  }
  setup_.relauncher.relaunch(setup_.running->path);
  application_.terminate();
}

void BundleInstaller::installFrom(const fs::path& zip, const fs::path& working) {
  const BundleInfo& running = *setup_.running;
  const fs::path tool = setup_.codesignTool.empty() ? codesignToolOf(running.path) : setup_.codesignTool;
  // Nothing is written before the listing is known to hold only a bundle of bounded size.
  checkArchive(setup_.files, zip, setup_.archiveLimits);
  setup_.files.createDirectories(working);

  // bsdtar's own refusals stay on: no absolute paths, no "..", no writes through links. -p keeps
  // the archived modes exactly, whatever the user's umask, since the seal covers them.
  // Its complaint says why (a full or read-only temporary folder, say).
  runSayingWhy(setup_.processes, setup_.archiveTool, {"-x", "-p", "-f", zip.string(), "-C", working.string()},
               QCoreApplication::translate("Update", "The update archive could not be unpacked.").toStdString());

  const fs::path update = working / "Selenar.app";
  if (!setup_.files.isRealDirectory(update))
    throw UpdateError(
        QCoreApplication::translate("Update", "The update archive did not contain Selenar.app.").toStdString());
  verify(setup_.processes, update, tool, setup_.expectedTeam);

  // A valid signature says who made the bundle, not that it is this application or newer than
  // it: an old signed release must not roll the user back.
  const auto info = setup_.files.readBundle(update);
  if (!info || !running.identifier || info->identifier != running.identifier) {
    throw UpdateError(
        QCoreApplication::translate("Update", "The update is for a different application.").toStdString());
  }
  if (!isNewer(info->shortVersion.value_or(""), running.shortVersion.value_or("0"))) {
    throw UpdateError(
        QCoreApplication::translate("Update", "The update is not newer than the installed version.").toStdString());
  }

  swap(update, running.path, working / "Selenar-old.app");
}

// The working folder is often on another file system (a tmpfs), where a move is a copy. So the
// new bundle is first copied beside the installed one under a hidden name, and the two then
// trade places in one atomic exchange: at every moment the installed path holds a complete
// bundle. Only where the file system cannot exchange are two renames used, with a moment
// between them when the installed path is empty. Leftovers of a crash are cleaned up at launch
// (repairInterruptedInstall).
void BundleInstaller::swap(const fs::path& update, const fs::path& installed, const fs::path& old) {
  const fs::path folder = installed.parent_path();
  const fs::path incoming = stagingSibling(installed, StagingPurpose::incoming, setup_.processId);
  const fs::path outgoing = stagingSibling(installed, StagingPurpose::outgoing, setup_.processId);

  bestEffort([&] { setup_.files.removeAll(incoming); });
  reachedStep("copying");
  try {
    setup_.files.copyTree(update, incoming);
  } catch (const std::exception& error) {
    throw UpdateError(cannotWriteMessage(folder, error));
  }
  reachedStep("copied");

  bool exchanged = false;
  try {
    exchanged = setup_.files.exchange(incoming, installed);
  } catch (const std::exception& error) {
    bestEffort([&] { setup_.files.removeAll(incoming); });
    throw UpdateError(cannotWriteMessage(folder, error));
  }
  fs::path replaced = incoming;  // after the exchange, the old bundle is under the hidden name
  if (exchanged) {
    reachedStep("exchanged");
  } else {
    try {
      setup_.files.move(installed, outgoing);
    } catch (const std::exception& error) {
      bestEffort([&] { setup_.files.removeAll(incoming); });
      throw UpdateError(cannotWriteMessage(folder, error));
    }
    reachedStep("moved-aside");
    try {
      setup_.files.move(incoming, installed);
    } catch (const std::exception&) {
      bestEffort([&] { setup_.files.move(outgoing, installed); });
      bestEffort([&] { setup_.files.removeAll(incoming); });
      throw;
    }
    reachedStep("moved-in");
    replaced = outgoing;
  }
  // The update is in place. Should the old bundle not reach the working folder, it stays
  // beside the new one under its hidden name until the next launch cleans it up.
  bestEffort([&] { setup_.files.move(replaced, old); });
  bestEffort([&] { setup_.files.removeAll(update); });
  reachedStep("done");
}

std::string BundleInstaller::cannotWriteMessage(const fs::path& folder, const std::exception& error) const {
  const QString where = QString::fromStdString(folder.string());
  const QString reason = QString::fromStdString(error.what());
  const QString host = QString::fromStdString(setup_.downloadHost);
  // Only a refused permission means this account may not write there; any other cause (a full
  // disk, a read-only file system) is named as the system names it.
  const auto* system = dynamic_cast<const SystemError*>(&error);
  const std::error_code code = system ? system->code() : std::error_code();
  if (code && code != std::errc::permission_denied && code != std::errc::operation_not_permitted) {
    const QString cause = QString::fromStdString(code.message());
    if (host.isEmpty()) {
      //: %1 is a folder, %2 the system's reason (no space left, read-only file system), %3 the detailed error.
      return QCoreApplication::translate("Update",
                                         "Selenar could not update itself in %1: %2. Download the update again "
                                         "once that is solved.\n\n(%3)")
          .arg(where, cause, reason)
          .toStdString();
    }
    //: %1 is a folder, %2 the system's reason (no space left, read-only file system), %3 a web host.
    return QCoreApplication::translate("Update",
                                       "Selenar could not update itself in %1: %2. Download the update from "
                                       "%3/selenar once that is solved.\n\n(%4)")
        .arg(where, cause, host, reason)
        .toStdString();
  }
  if (host.isEmpty()) {
    //: %1 is a folder, %2 the system's reason.
    return QCoreApplication::translate("Update",
                                       "Selenar could not update itself in %1, which this account cannot write "
                                       "to. Move Selenar to the Applications folder in your home folder \u2014 "
                                       "that needs no administrator password \u2014 and check for updates "
                                       "again.\n\n(%2)")
        .arg(where, reason)
        .toStdString();
  }
  return QCoreApplication::translate("Update",
                                     "Selenar could not update itself in %1, which this account cannot write to. "
                                     "Move Selenar to the Applications folder in your home folder \u2014 that "
                                     "needs no administrator password \u2014 or download the update from "
                                     "%2/selenar.\n\n(%3)")
      .arg(where, host, reason)
      .toStdString();
}

}  // namespace selenar
