/*
 * Builds a sample bundle on disk and turns a folder tree into a map of strings, so that two trees
 * can be checked by comparing two maps. The bundle gets exact modes through writeFile and setMode,
 * and snapshot reads modes, link targets and file contents back.
 */
#include "tests/support/Sandbox.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace selenar::testing {

void setMode(const fs::path& path, fs::perms mode) { fs::permissions(path, mode, fs::perm_options::replace); }

void makeSampleBundle(const fs::path& bundle, const std::string& marker) {
  using fs::perms;
  const auto contents = bundle / "Contents";
  fs::create_directories(contents / "Linux");
  fs::create_directories(contents / "Resources");
  fs::create_directories(contents / "Frozen");
  writeFile(contents / "Info.plist", "<plist>" + marker + "</plist>\n", static_cast<perms>(0644));
  writeFile(contents / "Linux" / "Selenar", "#!/bin/sh\necho " + marker + "\n", static_cast<perms>(0755));
  writeFile(contents / "Resources" / "private.key", "secret", static_cast<perms>(0600));
  writeFile(contents / "Resources" / "helper", "setuid", static_cast<perms>(04755));
  writeFile(contents / "Frozen" / "readme", "frozen", static_cast<perms>(0444));
  fs::create_symlink("../Info.plist", contents / "Resources" / "relative-link");
  fs::create_symlink("/etc/hostname", contents / "Resources" / "absolute-link");
  fs::create_symlink("no-such-file", contents / "Resources" / "dangling-link");
  fs::create_symlink("Contents/Resources", bundle / "Resources");
  // Folder modes come after the contents: once Frozen is 0555, an ordinary user can no longer
  // create files in it.
  setMode(contents / "Resources", static_cast<perms>(0777));
  setMode(contents / "Frozen", static_cast<perms>(0555));
  setMode(bundle, static_cast<perms>(0755));
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  auto describe = [&](const fs::path& path) {
    struct stat info {};
    // lstat describes the link itself, so a dangling link gets an entry instead of an error.
    if (::lstat(path.c_str(), &info) != 0) throw std::runtime_error("lstat failed: " + path.string());
    std::ostringstream line;
    // The mask keeps the setuid, setgid and sticky bits as well as the permissions: the sample's
    // helper becomes "4755 file setuid".
    line << std::oct << (info.st_mode & 07777) << ' ';
    if (S_ISLNK(info.st_mode)) {
      line << "link " << fs::read_symlink(path).string();
    } else if (S_ISDIR(info.st_mode)) {
      line << "folder";
    } else if (S_ISREG(info.st_mode)) {
      line << "file " << readFile(path);
    } else {
      line << "other";
    }
    return line.str();
  };
  // The iterator below does not yield the root itself, so it gets its own entry.
  entries["."] = describe(root);
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    // Relative keys such as "Contents/Info.plist" let trees in different places give equal maps.
    entries[it->path().lexically_relative(root).string()] = describe(it->path());
  }
  return entries;
}

}  // namespace selenar::testing
