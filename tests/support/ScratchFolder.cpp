/*
 * Gives a test its own uniquely named folder and whole-file write and read helpers. The destructor
 * first restores the owner's access throughout the tree and then removes it.
 */
#include "tests/support/ScratchFolder.h"

#include <stdlib.h>

#include <cerrno>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace selenar::testing {

namespace fs = std::filesystem;

namespace {

// A test may leave read-only folders behind; they would stop the removal.
void makeRemovable(const fs::path& root) {
  std::error_code ignored;
  // The link's own status is checked, so the walk never follows a link and changes modes outside
  // the tree.
  if (fs::symlink_status(root, ignored).type() != fs::file_type::directory) return;
  fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (const auto& entry : fs::directory_iterator(root, ignored)) makeRemovable(entry.path());
}

}  // namespace

fs::path ScratchFolder::defaultBase() { return SELENAR_TEST_SCRATCH; }

ScratchFolder::ScratchFolder(const fs::path& base) {
  fs::create_directories(base);
  std::string pattern = (base / "scratch-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so afterwards pattern holds the real path.
  if (!::mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  makeRemovable(path_);
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void writeFile(const fs::path& file, const std::string& content, fs::perms mode) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out) throw std::runtime_error("cannot write " + file.string());
  }
  // The mode is set once the stream has closed, because writing can clear a setuid bit.
  fs::permissions(file, mode, fs::perm_options::replace);
}

// A file that cannot be opened gives an empty string, just like an empty file.
std::string readFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace selenar::testing
