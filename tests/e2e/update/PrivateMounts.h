#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace selenar::e2e {

// What a program of the test sees differently from the machine, in a mount namespace of its
// own that its children inherit (so the copy an update relaunches sees the same):
// - the system's trusted-certificate folder is `trustFolder` (Qt's OpenSSL backend reads only
//   the system folders and ignores SSL_CERT_FILE and SSL_CERT_DIR);
// - `readOnlyFolder`, when given, is read-only for everyone, root included;
// - `smallDisk`, when given, is a fresh empty tmpfs of that size (mode 0700), read-only if asked;
// - `smallOverlay`, when given: what its folder holds stays visible, but everything written
//   there goes to a tmpfs of that size, mounted at `scratch` (an empty folder outside it).
// Nothing changes for the test itself or for any other process on the machine.
struct SmallDisk {
  std::filesystem::path folder;
  std::uint64_t bytes = 0;
  bool readOnly = false;
};
struct SmallOverlay {
  std::filesystem::path folder;
  std::filesystem::path scratch;
  std::uint64_t bytes = 0;
};
struct PrivateMounts {
  std::filesystem::path trustFolder;
  std::optional<std::filesystem::path> readOnlyFolder;
  std::optional<SmallDisk> smallDisk;
  std::optional<SmallOverlay> smallOverlay;
};

inline constexpr const char* systemTrustFolder = "/etc/ssl/certs";

// Runs in the child between fork and exec: sets up the namespace, and makes the child die with
// the test. A child whose namespace cannot be made exits at once with status 125.
std::function<void()> privateMountsSetup(const PrivateMounts& mounts);

// Why such a namespace cannot be made here (no CAP_SYS_ADMIN, say), or nothing when it can:
// tried on a throwaway child.
std::optional<std::string> privateMountsUnavailable(const PrivateMounts& mounts);

}  // namespace selenar::e2e
