/*
 * Runs a child process in a mount namespace of its own, where a chosen folder stands in for the
 * system's certificates and another can be made read-only. One function builds the closure that
 * QProcess runs in the child before exec. The other runs /bin/true through that same closure, so
 * the probe meets the same kernel checks as a real launch.
 */
#include "tests/e2e/update/PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QProcess>

#include <csignal>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace {

constexpr int setupFailed = 125;

}  // namespace

std::function<void()> privateMountsSetup(const PrivateMounts& mounts) {
  // Everything the child needs is made here, before the fork: after it, only system calls.
  return [trust = mounts.trustFolder.string(),
          readOnly = mounts.readOnlyFolder ? mounts.readOnlyFolder->string() : std::string()] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(setupFailed);
    // Private first, so that none of the mounts below reaches the machine's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(setupFailed);
    if (::mount(trust.c_str(), systemTrustFolder, nullptr, MS_BIND, nullptr) != 0) ::_exit(setupFailed);
    if (!readOnly.empty()) {
      if (::mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) ::_exit(setupFailed);
      // Linux ignores MS_RDONLY on the call that creates a bind mount, so the folder is first
      // bound onto itself and that new mount is then remounted read-only.
      if (::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::_exit(setupFailed);
      }
    }
  };
}

std::optional<std::string> privateMountsUnavailable(const PrivateMounts& mounts) {
  QProcess probe;
  probe.setChildProcessModifier(privateMountsSetup(mounts));
  probe.start("/bin/true", {});
  if (!probe.waitForFinished(scaledMilliseconds(std::chrono::seconds(10)))) return "a probe in a private mount namespace did not finish";
  // A failed setup step exits with 125 before /bin/true runs, so it ends in the message below, as
  // a crash does.
  if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) return std::nullopt;
  return "this machine does not let the test give Selenar a private mount namespace (unshare(CLONE_NEWNS) and bind "
         "mounts need CAP_SYS_ADMIN), which is how the test makes it trust the test's certificate authority";
}

}  // namespace selenar::e2e
