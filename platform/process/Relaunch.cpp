#include "platform/process/Relaunch.h"

#include <spawn.h>
#include <csignal>

extern char** environ;

namespace selenar {

namespace {

// The path is only ever "$1", quoted, so nothing in it is parsed by the shell.
constexpr char relaunchCommand[] = "sleep 0.5; exec \"$1/Contents/Linux/Selenar\"";

// The new copy starts with a clean slate: default signal handling, nothing blocked and none
// of our descriptors beyond the standard three.
struct SpawnSetup {
  posix_spawnattr_t attributes{};
  posix_spawn_file_actions_t actions{};

  SpawnSetup() {
    posix_spawnattr_init(&attributes);
    posix_spawn_file_actions_init(&actions);
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  }
  ~SpawnSetup() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;
};

}  // namespace

void relaunch(const std::filesystem::path& bundle) {
  SpawnSetup setup;
  char shell[] = "/bin/sh";
  char dashC[] = "-c";
  char command[sizeof relaunchCommand];
  std::copy(std::begin(relaunchCommand), std::end(relaunchCommand), command);
  char name[] = "sh";
  std::string path = bundle.string();
  char* argv[] = {name, dashC, command, name, path.data(), nullptr};

  // Not waited for: the shell outlives us, and the caller terminates right after, so the
  // child never lingers as a zombie of a long-running process. A failure to start is ignored.
  pid_t child = 0;
  (void)posix_spawn(&child, shell, &setup.actions, &setup.attributes, argv, environ);
}

}  // namespace selenar
