/*
 * Sets up the sandboxed home and its environment variables, and builds Environments that share the
 * fixture's alerts, application and file access, by default with a recorder that notes the state
 * of the disk whenever a relaunch is asked for.
 */
#include "tests/install/TranslocationFixture.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace selenar::testing {

// Each path builds on members declared before it in the header, so sandbox must stay first there
// and candidates after both folders.
TranslocationTest::TranslocationTest()
    : home(sandbox / "home" / "user"),
      systemApplications(sandbox / "Applications"),
      userApplications(home / "Applications"),
      candidates{systemApplications, userApplications},
      settings(sandbox / "config" / "Selenar" / "Selenar.conf") {
  fs::create_directories(home / ".local" / "share");
  ::setenv("HOME", home.c_str(), 1);
  ::setenv("XDG_DATA_HOME", (home / ".local" / "share").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (sandbox / "config").c_str(), 1);
}

Translocation::Environment TranslocationTest::environment(const fs::path& bundle) {
  return environment(bundle, settings);
}

Translocation::Environment TranslocationTest::environment(const fs::path& bundle, Settings& otherSettings) {
  auto record = [this, bundle](const fs::path& at) {
    const auto name = bundle.filename().string();
    const bool trashed = fs::exists(trashFiles() / name) && fs::exists(trashInfo() / (name + ".trashinfo"));
    // symlink_status does not follow links, so even a dangling link at the old place counts as
    // still there.
    relaunches.push_back(RelaunchRecord{at, fs::exists(fs::symlink_status(bundle)), trashed, app.terminations});
  };
  Relauncher& relauncher = relaunchers_.emplace_back(record);
  return Translocation::Environment{bundle, home, candidates, otherSettings, alerts, app, files, relauncher};
}

Translocation::Environment TranslocationTest::environment(const fs::path& bundle, Relauncher& relauncher) {
  return Translocation::Environment{bundle, home, candidates, settings, alerts, app, files, relauncher};
}

fs::path TranslocationTest::unusableFolder(const std::string& name) {
  writeFile(sandbox / (name + ".file"), "not a folder", static_cast<fs::perms>(0644));
  return sandbox / (name + ".file") / "Applications";
}

}  // namespace selenar::testing
