// Preloaded into installer_step_probe by the sweep of interrupted installs. Counts the calls
// that rename, remove or make an item (those libstdc++ and the installer use), and at the one
// numbered SELENAR_SWEEP_AT kills the process with SIGKILL before it is made
// (SELENAR_SWEEP_ACTION=kill) or fails it with EIO (=fail). At a normal exit the number of
// calls counted is written to SELENAR_SWEEP_COUNT_FILE. The variables, LD_PRELOAD among them,
// are removed as the library loads, so the tools the install starts run unhindered.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

long long stopAt = 0;  // 0: never
bool failInstead = false;
long long counted = 0;
// Plain bytes: a std::string could be gone by the time the library's destructor runs.
char countFile[4096] = "";

std::string takeVariable(const char* name) {
  const char* value = std::getenv(name);
  std::string text = value ? value : "";
  ::unsetenv(name);
  return text;
}

__attribute__((constructor)) void load() {
  const std::string at = takeVariable("SELENAR_SWEEP_AT");
  stopAt = at.empty() ? 0 : std::atoll(at.c_str());
  failInstead = takeVariable("SELENAR_SWEEP_ACTION") == "fail";
  const std::string file = takeVariable("SELENAR_SWEEP_COUNT_FILE");
  if (file.size() < sizeof countFile) std::memcpy(countFile, file.c_str(), file.size() + 1);
  ::unsetenv("LD_PRELOAD");
}

__attribute__((destructor)) void unload() {
  if (countFile[0] == '\0') return;
  char text[32];
  const int length = std::snprintf(text, sizeof text, "%lld\n", counted);
  const int fd = ::open(countFile, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return;
  if (::write(fd, text, static_cast<std::size_t>(length)) < 0) {
    // Nothing to be done: the test finds no count and says so.
  }
  ::close(fd);
}

// True when this call is the one to fail (errno set); does not return when it is the one to
// be killed at.
bool stopsHere() {
  if (++counted != stopAt) return false;
  if (!failInstead) ::raise(SIGKILL);
  errno = EIO;
  return true;
}

template <typename Function>
Function real(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int rename(const char* from, const char* to) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(const char*, const char*)>("rename")(from, to);
}

int renameat(int fromFolder, const char* from, int toFolder, const char* to) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(int, const char*, int, const char*)>("renameat")(fromFolder, from, toFolder, to);
}

int renameat2(int fromFolder, const char* from, int toFolder, const char* to, unsigned int flags) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2")(fromFolder, from, toFolder, to,
                                                                                      flags);
}

int remove(const char* path) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(const char*)>("remove")(path);
}

int unlink(const char* path) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(const char*)>("unlink")(path);
}

int unlinkat(int folder, const char* path, int flags) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(int, const char*, int)>("unlinkat")(folder, path, flags);
}

int rmdir(const char* path) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(const char*)>("rmdir")(path);
}

int mkdir(const char* path, mode_t mode) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(const char*, mode_t)>("mkdir")(path, mode);
}

int symlink(const char* target, const char* path) noexcept {
  if (stopsHere()) return -1;
  return real<int (*)(const char*, const char*)>("symlink")(target, path);
}

}  // extern "C"
