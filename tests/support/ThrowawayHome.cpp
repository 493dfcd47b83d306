/*
 * Points the process's HOME and XDG variables at a temporary folder and offers whole-file text
 * helpers. The variables are process-wide, so construct the object before any code that looks up
 * and keeps such paths. The folder goes with the object, while the variables still name it.
 */
#include "tests/support/ThrowawayHome.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace selenar::test {

ThrowawayHome::ThrowawayHome() {
  if (!folder_.isValid()) throw std::runtime_error("cannot make a throwaway HOME");
  for (const char* sub : {"home", "config", "cache", "data", "run"}) std::filesystem::create_directories(root() / sub);
  ::chmod(runtimeFolder().c_str(), 0700);
  ::setenv("HOME", (root() / "home").c_str(), 1);
  ::setenv("XDG_CONFIG_HOME", (root() / "config").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (root() / "cache").c_str(), 1);
  ::setenv("XDG_DATA_HOME", (root() / "data").c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", runtimeFolder().c_str(), 1);
  // Requests go straight to the test's own server.
  for (const char* proxy : {"http_proxy", "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"}) {
    ::unsetenv(proxy);
  }
}

std::filesystem::path ThrowawayHome::root() const { return folder_.path().toStdString(); }

// A file that cannot be opened reads as empty text.
std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. Its folder must already exist, since ofstream makes none.
void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
}

}  // namespace selenar::test
