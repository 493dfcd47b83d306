#include "tests/support/Sandbox.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace selenar::testing {

namespace {

// Read-only folders in a sample tree would stop the removal of a non-root account.
void makeRemovable(const fs::path& root) {
  std::error_code ignored;
  if (fs::symlink_status(root, ignored).type() != fs::file_type::directory) return;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (const auto& entry : fs::directory_iterator(root, ignored)) makeRemovable(entry.path());
}

}  // namespace

ScratchFolder::ScratchFolder(const fs::path& base) {
  fs::create_directories(base);
  std::string pattern = (base / "scratch-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed under " + base.string());
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  makeRemovable(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& file, const std::string& content, fs::perms mode) {
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  setMode(file, mode);
}

std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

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
  setMode(contents / "Resources", static_cast<perms>(0777));
  setMode(contents / "Frozen", static_cast<perms>(0555));
  setMode(bundle, static_cast<perms>(0755));
}

std::map<std::string, std::string> snapshot(const fs::path& root) {
  std::map<std::string, std::string> entries;
  auto describe = [&](const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) throw std::runtime_error("lstat failed: " + path.string());
    std::ostringstream line;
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
  entries["."] = describe(root);
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    entries[it->path().lexically_relative(root).string()] = describe(it->path());
  }
  return entries;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace selenar::testing
