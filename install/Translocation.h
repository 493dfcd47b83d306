#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ports/Files.h"
#include "platform/ports/Relauncher.h"

namespace selenar {
class Alerts;
class ApplicationControl;
class Settings;
}  // namespace selenar

namespace selenar::Translocation {

// A bundle whose path holds this text runs from the system's temporary location.
inline constexpr const char* translocationMarker = "/AppTranslocation/";
// The name of the copy in an Applications folder, whatever the running bundle is called.
inline constexpr const char* installedBundleName = "Selenar.app";
// Set once the user declined the Applications-folder offer.
inline constexpr const char* skipUserApplicationsInstallKey = "skipUserApplicationsInstall";

// "/Applications", then "Applications" in `home`: where a copy goes, in this order.
std::vector<std::filesystem::path> applicationsFolders(const std::filesystem::path& home);

// Everything the offers read and act on.
struct Environment {
  std::filesystem::path bundle;                   // the running bundle
  std::filesystem::path home;                     // the user's home folder
  std::vector<std::filesystem::path> candidates;  // applicationsFolders(home) outside tests
  Settings& settings;
  Alerts& alerts;
  ApplicationControl& app;
  Files& files;
  // Starts the copy once this process has gone.
  Relauncher& relauncher;
  // The system's package manager installed the bundle (isPackageOwnedBundle): it never moves.
  bool packageOwned = false;
};

// The environment of the running application: its bundle, the home folder and the two
// Applications folders in it, and the ports it acts through.
Environment environmentFor(const std::filesystem::path& bundle, bool packageOwned, const std::filesystem::path& home,
                           Settings& settings, Alerts& alerts, ApplicationControl& app, Files& files,
                           Relauncher& relauncher);

// Whether the bundle sits directly in one of env.candidates.
bool isInApplicationsFolder(const Environment& env);

// Both offers return true exactly when they have asked the application to terminate; the
// launch then stops at once.

// For a copy that runs from the temporary location: tells the user, copies itself into an
// Applications folder and relaunches from there, or just quits.
bool offerToRelocate(const Environment& env);

// For a copy that runs from an ordinary folder: offers once to move it into an Applications
// folder, putting the downloaded copy in the Trash.
bool offerUserInstall(const Environment& env);

// Copies the running bundle to the first candidate folder that takes it, as Selenar.app, and
// returns the copy's path; throws SystemError of the last candidate that failed.
std::filesystem::path relocate(const Environment& env);

// Starts the copy at `at` after this process has gone. Reports nothing; does not terminate.
void relaunch(const Environment& env, const std::filesystem::path& at);

// Where `bundle` is, for the user: "~" for the home folder, "~/Downloads" below it, else the
// folder's full path.
std::string displayLocation(const std::filesystem::path& bundle, const std::filesystem::path& home);

// Moves the item to the Trash; a failure is ignored.
void trash(const Environment& env, const std::filesystem::path& path);

}  // namespace selenar::Translocation
