#pragma once

// Real bundles, keys, signatures and archives for the signing and installer tests, made in
// throwaway folders with the real tools.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/process/Process.h"
#include "tests/support/ScratchFolder.h"

namespace selenar::testing {

// What goes into a made-up Selenar.app.
struct BundleSpec {
  std::string identifier = "org.selenar.Selenar";
  std::string version = "1.0";
  // Written to Contents/Linux/Selenar (mode 0755): what runs when the bundle is launched.
  std::string executable = "#!/bin/sh\nexit 0\n";
  // Copied to Contents/Linux/selenar-codesign when set.
  std::filesystem::path codesignTool;
};

// `folder`/Selenar.app with Info.plist, the executable, a resource, a link and a nested
// helper bundle. Returns the bundle's path.
std::filesystem::path makeBundle(const std::filesystem::path& folder, const BundleSpec& spec = {});
std::string infoPlist(const std::string& identifier, const std::string& version);

// A script for Contents/Linux/Selenar that appends its own path ($0) to `marker`.
std::string recordingExecutable(const std::filesystem::path& marker);

// The tools and keys of the build.
std::filesystem::path testCodesignTool();     // trusts the test keys
std::filesystem::path shippedCodesignTool();  // trusts only the build setting's keys
std::filesystem::path testKey(const std::string& team);
std::string expectedTeam();
std::string otherTeam();  // a second team the test tool trusts

ProcessResult runCodesign(const std::filesystem::path& tool, const std::vector<std::string>& arguments);
// Signs with the test tool; fails the test when signing fails.
void sign(const std::filesystem::path& bundle, const std::filesystem::path& key, const std::string& team,
          const std::string& identifier = "org.selenar.Selenar");
bool verifies(const std::filesystem::path& bundle, const std::filesystem::path& tool = testCodesignTool());

// Zips the named items of `folder` with bsdtar, keeping modes and links.
void zipItems(const std::filesystem::path& zip, const std::filesystem::path& folder,
              const std::vector<std::string>& items);

// An archive with exactly the given entries, made with Python's zipfile so that names a
// well-behaved archiver would never write ("../x", "/x") can be tested. Each entry is
// "file:NAME=CONTENT", "dir:NAME" or "link:NAME=TARGET". False when no Python is available.
bool writeRawZip(const std::filesystem::path& zip, const std::vector<std::string>& entries);

}  // namespace selenar::testing
