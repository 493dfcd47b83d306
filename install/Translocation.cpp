/*
 * Offers to move the running bundle into an Applications folder and carries out the move.
 * offerToRelocate acts only on a path that holds the translocation marker and offerUserInstall
 * only on one without it, so at most one of them asks for a given environment. Both copy through
 * relocate, hand the new path to relaunch and then terminate the application. relocate reports
 * failure by throwing, and each offer turns that into an alert.
 */
#include "install/Translocation.h"

#include <QCoreApplication>

#include <optional>
#include <string_view>
#include <system_error>

#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/ports/Settings.h"
#include "platform/ports/SystemError.h"

namespace fs = std::filesystem;

namespace selenar::Translocation {

namespace {

bool isTranslocated(const fs::path& bundle) { return bundle.native().find(translocationMarker) != std::string::npos; }

// The same folder by name, or by identity when one of the paths goes through a symlink (a
// home folder under a linked /home): a bundle already in an Applications folder must never
// be offered a move onto itself.
bool sameFolder(const fs::path& a, const fs::path& b) {
  // Equal paths need no file system access. With the error code, equivalent() returns false
  // instead of throwing when a path does not exist, so a missing candidate folder simply does not
  // match.
  if (a == b) return true;
  std::error_code ignored;
  return fs::equivalent(a, b, ignored);
}

// Clearing the destination must never remove the running bundle, reached there through a
// linked folder. A destination that is itself a link is harmless: only the link goes.
void refuseToReplaceRunningBundle(const fs::path& destination, const fs::path& bundle) {
  // A destination that does not exist yet gives false from both calls, so a first install passes.
  std::error_code ignored;
  if (!fs::is_symlink(destination, ignored) && fs::equivalent(destination, bundle, ignored)) {
    throw SystemError(QCoreApplication::translate("Install", "Selenar is already running from %1")
                          .arg(QString::fromStdString(destination.string()))
                          .toStdString());
  }
}

std::string withReason(const std::string& sentence, const std::string& reason) {
  return sentence + "\n\n(" + reason + ")";
}

}  // namespace

// Only the immediate parent counts: /Applications/Tools/Selenar.app has the parent
// /Applications/Tools, which is not the candidate /Applications.
bool isInApplicationsFolder(const Environment& env) {
  const fs::path folder = env.bundle.parent_path();
  for (const auto& candidate : env.candidates) {
    if (sameFolder(folder, candidate)) return true;
  }
  return false;
}

std::vector<fs::path> applicationsFolders(const fs::path& home) {
  // Without a home folder there is no personal Applications folder (never one under the
  // working folder).
  if (!home.is_absolute()) return {"/Applications"};
  return {"/Applications", home / "Applications"};
}

Environment environmentFor(const fs::path& bundle, bool packageOwned, const fs::path& home, Settings& settings,
                           Alerts& alerts, ApplicationControl& app, Files& files, Relauncher& relauncher) {
  // The values follow the order of Environment's members, so packageOwned comes last. The ports
  // are held by reference and must outlive the result.
  return Environment{bundle, home, applicationsFolders(home), settings, alerts, app, files, relauncher, packageOwned};
}

fs::path relocate(const Environment& env) {
  std::optional<SystemError> lastFailure;
  for (const auto& folder : env.candidates) {
    const fs::path destination = folder / installedBundleName;
    std::error_code ignored;
    fs::create_directories(folder, ignored);  // a folder that cannot be made fails below
    try {
      // This check must precede removeAll, which could otherwise delete the very bundle that
      // copyTree is about to read. Its exception counts as a failure of this folder alone, and the
      // next one is tried.
      refuseToReplaceRunningBundle(destination, env.bundle);
      env.files.removeAll(destination);  // a symlink goes itself, never what it points to
      env.files.copyTree(env.bundle, destination);
    } catch (const SystemError& error) {
      lastFailure = error;
      continue;
    }
    env.files.clearDownloadOrigin(destination);
    return destination;
  }
  // Each pass through the loop returns or records a failure, so without one there were no
  // candidates at all.
  if (lastFailure) throw *lastFailure;
  throw SystemError(
      QCoreApplication::translate("Install", "There is no Applications folder to move Selenar to.").toStdString());
}

void relaunch(const Environment& env, const fs::path& at) { env.relauncher.relaunch(at); }

std::string displayLocation(const fs::path& bundle, const fs::path& home) {
  const std::string folder = bundle.parent_path().string();
  const std::string homeText = home.string();
  if (folder == homeText) return "~";
  // The slash test keeps a sibling with a longer name apart: with home /home/me, the folder
  // /home/men has 'n' at index 8 and is shown in full. The size test comes first so that this
  // index lies inside the text.
  if (folder.size() > homeText.size() && folder.compare(0, homeText.size(), homeText) == 0 &&
      folder[homeText.size()] == '/') {
    std::string shown = "~";
    shown += std::string_view(folder).substr(homeText.size());
    return shown;
  }
  return folder;
}

void trash(const Environment& env, const fs::path& path) { (void)env.files.moveToTrash(path); }

bool offerToRelocate(const Environment& env) {
  if (!isTranslocated(env.bundle)) return false;

  const Alert offer{
      QCoreApplication::translate("Install", "Move Selenar to the Applications folder").toStdString(),
      QCoreApplication::translate("Install",
                                  "Selenar is running from a temporary location, which stops Launch at Login and "
                                  "automatic updates from working. Selenar will move itself to the Applications folder "
                                  "and relaunch.")
          .toStdString(),
      {QCoreApplication::translate("Install", "Move and Relaunch").toStdString(),
       QCoreApplication::translate("Install", "Quit").toStdString()},
      AlertStyle::informational};
  if (env.alerts.ask(offer) == firstButtonIndex) {
    try {
      // relocate runs first; if it throws, nothing is relaunched and the alert below gives the
      // reason.
      relaunch(env, relocate(env));
    } catch (const std::exception& error) {
      env.alerts.ask(Alert{
          QCoreApplication::translate("Install", "Could not move Selenar").toStdString(),
          withReason(
              QCoreApplication::translate(
                  "Install", "Drag Selenar.app into the Applications folder in your file manager, then open it again.")
                  .toStdString(),
              error.what()),
          {},
          AlertStyle::critical});
    }
  }
  // Reached after a move, a failed move and a refusal alike, so each of them ends this launch.
  env.app.terminate();
  return true;
}

bool offerUserInstall(const Environment& env) {
  if (isTranslocated(env.bundle)) return false;
  if (isInApplicationsFolder(env)) return false;
  // The package manager owns that copy and its place.
  if (env.packageOwned) return false;
  if (env.settings.boolValue(skipUserApplicationsInstallKey).value_or(false)) return false;

  const Alert offer{
      QCoreApplication::translate("Install", "Move Selenar to your Applications folder?").toStdString(),
      QCoreApplication::translate("Install",
                                  "Selenar is running from %1. It will move itself to your Applications folder "
                                  "and reopen. That needs no administrator password, and the copy you "
                                  "downloaded goes to the Trash.")
          .arg(QString::fromStdString(displayLocation(env.bundle, env.home)))
          .toStdString(),
      {QCoreApplication::translate("Install", "Move and Reopen").toStdString(),
       QCoreApplication::translate("Install", "Not Now").toStdString()},
      AlertStyle::informational};
  if (env.alerts.ask(offer) != firstButtonIndex) {
    try {
      env.settings.setBool(skipUserApplicationsInstallKey, true);
    } catch (const SystemError&) {
      // Not remembered: the offer comes again at the next launch, which is all it costs.
    }
    return false;
  }

  fs::path installed;
  try {
    installed = relocate(env);
  } catch (const std::exception& error) {
    env.alerts.ask(Alert{
        QCoreApplication::translate("Install", "Could not move Selenar").toStdString(),
        withReason(
            QCoreApplication::translate(
                "Install", "Drag Selenar.app into your Applications folder in your file manager, then open it again.")
                .toStdString(),
            error.what()),
        {},
        AlertStyle::warning});
    // The skip key is not set here, so the next launch can offer the move again; this launch goes
    // on from the present place.
    return false;
  }
  // The old bundle goes to the Trash only after relocate has returned a finished copy, so a failed
  // copy leaves it where it was. The relaunch names the new path, since the old one may no longer
  // exist.
  trash(env, env.bundle);
  relaunch(env, installed);
  env.app.terminate();
  return true;
}

}  // namespace selenar::Translocation
