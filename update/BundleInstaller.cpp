#include "update/BundleInstaller.h"

#include "platform/Directory.h"
#include "platform/Relaunch.h"
#include "platform/SystemError.h"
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
  } catch (const std::exception&) {
  }
}

// A name beside `bundle` that file managers hide and that only this process uses.
fs::path hiddenSibling(const fs::path& bundle, const char* purpose, qint64 processId) {
  std::string name = ".";
  name += bundle.filename().string();
  name += '.';
  name += purpose;
  name += '-';
  name += std::to_string(processId);
  return bundle.parent_path() / name;
}

}  // namespace

BundleInstaller::BundleInstaller(InstallerSetup setup, ApplicationControl& application)
    : setup_(std::move(setup)), application_(application) {}

fs::path BundleInstaller::workingFolder() const {
  return setup_.temporaryFolder() / ("Selenar-update-" + std::to_string(setup_.processId));
}

void BundleInstaller::install(const fs::path& zip) {
  if (!setup_.running) throw UpdateError("Selenar is not running from its application bundle, so it cannot update itself.");
  const BundleInfo& running = *setup_.running;
  const fs::path tool = setup_.codesignTool.empty() ? codesignToolOf(running.path) : setup_.codesignTool;

  const fs::path working = workingFolder();
  bestEffort([&] { setup_.files.removeAll(working); });
  createDirectories(working);

  // bsdtar's own refusals stay on: no absolute paths, no "..", no writes through links. -p keeps
  // the archived modes exactly, whatever the user's umask, since the seal covers them.
  run(setup_.archiveTool, {"-x", "-p", "-f", zip.string(), "-C", working.string()},
      "The update archive could not be unpacked.");

  const fs::path update = working / "Selenar.app";
  if (!isRealDirectory(update)) throw UpdateError("The update archive did not contain Selenar.app.");
  verify(update, tool, setup_.expectedTeam);

  // A valid signature says who made the bundle, not that it is this application or newer than
  // it: an old signed release must not roll the user back.
  const auto info = readBundle(update);
  if (!info || !running.identifier || info->identifier != running.identifier) {
    throw UpdateError("The update is for a different application.");
  }
  if (!isNewer(info->shortVersion.value_or(""), running.shortVersion.value_or("0"))) {
    throw UpdateError("The update is not newer than the installed version.");
  }

  swap(update, running.path, working / "Selenar-old.app");
  relaunch(running.path);
  application_.terminate();
}

// The working folder is often on another file system (a tmpfs), where a move is a copy. So the
// new bundle is first copied beside the installed one; after that, the installed path is
// without a bundle only between two renames in the same folder.
void BundleInstaller::swap(const fs::path& update, const fs::path& installed, const fs::path& old) {
  const fs::path folder = installed.parent_path();
  const fs::path incoming = hiddenSibling(installed, "incoming", setup_.processId);
  const fs::path outgoing = hiddenSibling(installed, "outgoing", setup_.processId);

  bestEffort([&] { setup_.files.removeAll(incoming); });
  try {
    setup_.files.copyTree(update, incoming);
  } catch (const std::exception& error) {
    throw UpdateError(cannotWriteMessage(folder, error));
  }
  try {
    setup_.files.move(installed, outgoing);
  } catch (const std::exception& error) {
    bestEffort([&] { setup_.files.removeAll(incoming); });
    throw UpdateError(cannotWriteMessage(folder, error));
  }
  try {
    setup_.files.move(incoming, installed);
  } catch (const std::exception&) {
    bestEffort([&] { setup_.files.move(outgoing, installed); });
    bestEffort([&] { setup_.files.removeAll(incoming); });
    throw;
  }
  // The update is in place. Should the old bundle not reach the working folder, it stays
  // beside the new one under its hidden name rather than being lost.
  bestEffort([&] { setup_.files.move(outgoing, old); });
  bestEffort([&] { setup_.files.removeAll(update); });
}

std::string BundleInstaller::cannotWriteMessage(const fs::path& folder, const std::exception& error) const {
  const std::string reason = error.what();
  // Only a refused permission means this account may not write there; any other cause (a full
  // disk, a read-only file system) is named as the system names it.
  const auto* system = dynamic_cast<const SystemError*>(&error);
  const std::error_code code = system ? system->code() : std::error_code();
  if (code && code != std::errc::permission_denied && code != std::errc::operation_not_permitted) {
    return "Selenar could not update itself in " + folder.string() + ": " + code.message() +
           ". Download the update from " + setup_.downloadHost + "/selenar once that is solved.\n\n(" + reason + ")";
  }
  return "Selenar could not update itself in " + folder.string() +
         ", which this account cannot write to. Move Selenar to the Applications folder in your home folder "
         "\u2014 that needs no administrator password \u2014 or download the update from " +
         setup_.downloadHost + "/selenar.\n\n(" + reason + ")";
}

}  // namespace selenar
