/*
 * Builds small but complete app bundles on disk and runs external tools on them to sign, verify
 * and pack them. A test usually makes a bundle, signs it, then verifies or zips it; files have to
 * be in place before signing, since the signature is made over the finished bundle. Tool paths,
 * keys and team names come from macros set by the build. The tools run as child processes, and
 * where a helper checks the result itself, the tool's error output becomes the failure message.
 */
#include "tests/support/BundleKit.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace selenar::testing {

namespace fs = std::filesystem;

namespace {

constexpr fs::perms kExecutable = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec;

// Single-quoted for /bin/sh: a quote inside becomes '\''.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      // The shell knows no escape inside single quotes, so the string is closed, an escaped quote
      // added and the string opened again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

}  // namespace

// Both values go into the XML as they are, so they must not contain characters such as & or <.
std::string infoPlist(const std::string& identifier, const std::string& version) {
  // clang-format off
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
         "\t<key>CFBundleIdentifier</key>\n\t<string>" + identifier + "</string>\n"
         "\t<key>CFBundleName</key>\n\t<string>Selenar</string>\n"
         "\t<key>CFBundleShortVersionString</key>\n\t<string>" + version + "</string>\n"
         "\t<key>CFBundleVersion</key>\n\t<string>" + version + "</string>\n"
         "\t<key>CFBundleExecutable</key>\n\t<string>Selenar</string>\n"
         "</dict>\n</plist>\n";
  // clang-format on
}

std::string recordingExecutable(const fs::path& marker) {
  // Appending with >> leaves one line for each launch, so a test can count the launches as well as
  // see which path ran.
  return "#!/bin/sh\nprintf '%s\\n' \"$0\" >> " + shellQuoted(marker.string()) + "\n";
}

fs::path makeBundle(const fs::path& folder, const BundleSpec& spec) {
  const auto bundle = folder / "Selenar.app";
  const auto contents = bundle / "Contents";
  writeFile(contents / "Info.plist", infoPlist(spec.identifier, spec.version));
  writeFile(contents / "Linux" / "Selenar", spec.executable, kExecutable);
  if (!spec.codesignTool.empty()) {
    // The Linux folder exists by now because the executable was written into it first.
    fs::copy_file(spec.codesignTool, contents / "Linux" / "selenar-codesign");
    // Sets the mode outright, whatever the mode of the tool that was copied.
    fs::permissions(contents / "Linux" / "selenar-codesign", kExecutable, fs::perm_options::replace);
  }
  writeFile(contents / "Resources" / "Selenar.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"/>\n");
  // The target is relative to the link's own folder, so it leads to Contents/Linux and still does
  // after the bundle is moved.
  fs::create_directory_symlink("../Linux", contents / "Resources" / "programs");
  const auto helper = contents / "Helpers" / "Helper.app" / "Contents";
  // The helper gets an identifier of its own, derived from the outer one: "org.selenar.Selenar"
  // gives "org.selenar.Selenar.Helper".
  writeFile(helper / "Info.plist", infoPlist(spec.identifier + ".Helper", spec.version));
  writeFile(helper / "Linux" / "Helper", "#!/bin/sh\nexit 0\n", kExecutable);
  return bundle;
}

fs::path testCodesignTool() { return SELENAR_TEST_CODESIGN; }
fs::path shippedCodesignTool() { return SELENAR_SHIPPED_CODESIGN; }
fs::path testKey(const std::string& team) { return fs::path(SELENAR_TEST_KEYS_DIR) / (team + ".key"); }
std::string expectedTeam() { return SELENAR_TEAM_IDENTIFIER; }
std::string otherTeam() { return SELENAR_TEST_OTHER_TEAM; }

ProcessResult runCodesign(const fs::path& tool, const std::vector<std::string>& arguments) {
  return runProcess(tool, arguments, ChildStream::capture, ChildStream::capture);
}

void sign(const fs::path& bundle, const fs::path& key, const std::string& team, const std::string& identifier) {
  const auto result = runCodesign(testCodesignTool(), {"sign", key.string(), team, identifier, bundle.string()});
  // ASSERT_TRUE can stand only in a function returning void, and it leaves just this function: the
  // calling test is marked as failed but runs on.
  ASSERT_TRUE(result.succeeded()) << result.error;
}

bool verifies(const fs::path& bundle, const fs::path& tool) {
  return runCodesign(tool, {"--verify", "--deep", "--strict", bundle.string()}).succeeded();
}

void zipItems(const fs::path& zip, const fs::path& folder, const std::vector<std::string>& items) {
  // -C comes before the items, so bsdtar looks them up in `folder` and stores names relative to
  // it, such as "Selenar.app/...".
  std::vector<std::string> arguments{"--format", "zip", "-c", "-f", zip.string(), "-C", folder.string()};
  arguments.insert(arguments.end(), items.begin(), items.end());
  const auto result = runProcess("/usr/bin/bsdtar", arguments, ChildStream::discard, ChildStream::capture);
  ASSERT_TRUE(result.succeeded()) << result.error;
}

bool writeRawZip(const fs::path& zip, const std::vector<std::string>& entries) {
  const fs::path python = SELENAR_TEST_PYTHON;
  // An unset Python gives false without a test failure, so a caller can skip; a script that fails
  // gives false and a failure too.
  if (python.empty()) return false;
  std::vector<std::string> arguments{SELENAR_TEST_MAKE_ZIP, zip.string()};
  arguments.insert(arguments.end(), entries.begin(), entries.end());
  const auto result = runProcess(python, arguments, ChildStream::discard, ChildStream::capture);
  EXPECT_TRUE(result.succeeded()) << result.error;
  return result.succeeded();
}

}  // namespace selenar::testing
