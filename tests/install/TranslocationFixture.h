#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "install/Translocation.h"
#include "platform/files/SystemFiles.h"
#include "platform/ports/Alerts.h"
#include "platform/ports/ApplicationControl.h"
#include "platform/ports/Relauncher.h"
#include "platform/ports/Settings.h"
#include "platform/settings/IniSettings.h"
#include "tests/support/Sandbox.h"
#include "tests/support/doubles/RecordingApplication.h"
#include "tests/support/doubles/RecordingRelauncher.h"
#include "tests/support/doubles/ScriptedAlerts.h"

namespace selenar::testing {

// What the file system looked like when a relaunch was asked for.
struct RelaunchRecord {
  std::filesystem::path at;
  bool downloadedCopyStillThere = false;
  bool downloadedCopyInTrash = false;  // the item and its .trashinfo
  int terminationsBefore = 0;
};

// A sandbox with its own home folder (HOME, XDG_DATA_HOME and XDG_CONFIG_HOME point into
// it), two candidate folders standing in for /Applications and ~/Applications, real
// settings in a file, scripted alerts and a relaunch that records instead of starting.
class TranslocationTest : public ::testing::Test {
 protected:
  TranslocationTest();

  Translocation::Environment environment(const std::filesystem::path& bundle);
  Translocation::Environment environment(const std::filesystem::path& bundle, Settings& otherSettings);
  // The same with another relaunch (the real one).
  Translocation::Environment environment(const std::filesystem::path& bundle, Relauncher& relauncher);
  // A candidate folder that can never be made, even by root: its parent is a regular file.
  std::filesystem::path unusableFolder(const std::string& name);
  std::filesystem::path trashFiles() const { return home / ".local" / "share" / "Trash" / "files"; }
  std::filesystem::path trashInfo() const { return home / ".local" / "share" / "Trash" / "info"; }

  ScratchFolder sandbox;
  std::filesystem::path home;
  std::filesystem::path systemApplications;  // stands in for /Applications
  std::filesystem::path userApplications;    // home/Applications
  std::vector<std::filesystem::path> candidates;
  IniSettings settings;
  ScriptedAlerts alerts;
  RecordingApplication app;
  SystemFiles files;
  std::vector<RelaunchRecord> relaunches;

 private:
  std::list<RecordingRelauncher> relaunchers_;  // one for each environment, kept in place
};

}  // namespace selenar::testing
