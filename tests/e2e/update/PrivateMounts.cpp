/*
 * Gives a child process its own view of the file system between fork and exec. privateMountsSetup
 * prepares all strings in the parent and returns a function that enters a new mount namespace,
 * binds the test's trust folder over the system's and adds the optional mounts. Any step that
 * fails ends the child before its program runs. privateMountsUnavailable tries the same function
 * on a trivial program to learn whether the machine allows it.
 */
#include "tests/e2e/update/PrivateMounts.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QProcess>

#include <csignal>
#include <string>

#include "tests/support/e2e/Wait.h"

namespace selenar::e2e {

namespace {

constexpr int setupFailed = 125;

}  // namespace

std::function<void()> privateMountsSetup(const PrivateMounts& mounts) {
  // Everything the child needs is made here, before the fork: after it, only system calls.
  const std::string disk = mounts.smallDisk ? mounts.smallDisk->folder.string() : std::string();
  // For 1048576 bytes this gives "size=1048576,mode=0700".
  const std::string diskOptions = mounts.smallDisk ? "size=" + std::to_string(mounts.smallDisk->bytes) + ",mode=0700"
                                                   : std::string();
  const bool diskReadOnly = mounts.smallDisk && mounts.smallDisk->readOnly;
  const std::string overlay = mounts.smallOverlay ? mounts.smallOverlay->folder.string() : std::string();
  const std::string overlayScratch = mounts.smallOverlay ? mounts.smallOverlay->scratch.string() : std::string();
  const std::string overlaySize = mounts.smallOverlay ? "size=" + std::to_string(mounts.smallOverlay->bytes)
                                                      : std::string();
  // Without an overlay these are just "/upper" and "/work"; they stay unused, as the child tests
  // the overlay's folder first.
  const std::string upper = overlayScratch + "/upper", work = overlayScratch + "/work";
  const std::string overlayOptions = "lowerdir=" + overlay + ",upperdir=" + upper + ",workdir=" + work;
  // The function holds its own copies, so it may outlive the PrivateMounts it was made from.
  return [trust = mounts.trustFolder.string(),
          readOnly = mounts.readOnlyFolder ? mounts.readOnlyFolder->string() : std::string(), disk, diskOptions,
          diskReadOnly, overlay, overlayScratch, overlaySize, upper, work, overlayOptions] {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::unshare(CLONE_NEWNS) != 0) ::_exit(setupFailed);
    // Private first, so that none of the mounts below reaches the machine's namespace.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(setupFailed);
    if (::mount(trust.c_str(), systemTrustFolder, nullptr, MS_BIND, nullptr) != 0) ::_exit(setupFailed);
    if (!readOnly.empty()) {
      // Bound onto itself, the folder becomes a mount of its own that can be made read-only
      // without touching the rest of its file system. That takes a second call, because the first
      // bind ignores the read-only flag.
      if (::mount(readOnly.c_str(), readOnly.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) ::_exit(setupFailed);
      if (::mount(nullptr, readOnly.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
        ::_exit(setupFailed);
      }
    }
    if (!disk.empty() &&
        ::mount("tmpfs", disk.c_str(), "tmpfs", diskReadOnly ? MS_RDONLY : 0, diskOptions.c_str()) != 0) {
      ::_exit(setupFailed);
    }
    if (!overlay.empty()) {
      // The overlay needs upper and work on one file system. They are created after the tmpfs is
      // mounted, which would otherwise hide them.
      if (::mount("tmpfs", overlayScratch.c_str(), "tmpfs", 0, overlaySize.c_str()) != 0) ::_exit(setupFailed);
      if (::mkdir(upper.c_str(), 0755) != 0 || ::mkdir(work.c_str(), 0755) != 0) ::_exit(setupFailed);
      // The folder is both the lower layer and the mount point: its content stays visible, while
      // writes go to the tmpfs and fail once its size is used up.
      if (::mount("overlay", overlay.c_str(), "overlay", 0, overlayOptions.c_str()) != 0) ::_exit(setupFailed);
    }
  };
}

std::optional<std::string> privateMountsUnavailable(const PrivateMounts& mounts) {
  QProcess probe;
  probe.setChildProcessModifier(privateMountsSetup(mounts));
  probe.start("/bin/true", {});
  if (!probe.waitForFinished(scaledMilliseconds(std::chrono::seconds(10))))
    return "a probe in a private mount namespace did not finish";
  // A failed mount ends the probe with setupFailed and so leads to the explanation below. The
  // probe's mounts vanish with its namespace.
  if (probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0) return std::nullopt;
  return "this machine does not let the test give Selenar a private mount namespace (unshare(CLONE_NEWNS) and bind "
         "mounts need CAP_SYS_ADMIN), which is how the test makes it trust the test's certificate authority";
}

}  // namespace selenar::e2e
