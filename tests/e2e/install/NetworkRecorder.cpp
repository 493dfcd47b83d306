// Preloaded into a process under test: every attempt to reach the network — a connect(2) or a
// datagram sent to an IPv4/IPv6 address, or a host-name lookup — is appended as one line to
// $SELENAR_TEST_NETWORK_LOG before the real call runs. Local sockets (D-Bus, X11) are not counted.
#include <dlfcn.h>
#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

bool reachesTheNetwork(const sockaddr* address) {
  return address != nullptr && (address->sa_family == AF_INET || address->sa_family == AF_INET6);
}

void record(const std::string& what) {
  const char* file = std::getenv("SELENAR_TEST_NETWORK_LOG");
  if (file == nullptr) return;
  const int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  const std::string line = what + '\n';
  [[maybe_unused]] const auto written = ::write(fd, line.data(), line.size());
  ::close(fd);
}

template <typename Function>
Function next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" {

int connect(int fd, const sockaddr* address, socklen_t length) {
  if (reachesTheNetwork(address)) record("connect family=" + std::to_string(address->sa_family));
  static const auto real = next<int (*)(int, const sockaddr*, socklen_t)>("connect");
  return real(fd, address, length);
}

ssize_t sendto(int fd, const void* buffer, size_t size, int flags, const sockaddr* address, socklen_t length) {
  if (reachesTheNetwork(address)) record("sendto family=" + std::to_string(address->sa_family));
  static const auto real = next<ssize_t (*)(int, const void*, size_t, int, const sockaddr*, socklen_t)>("sendto");
  return real(fd, buffer, size, flags, address, length);
}

ssize_t sendmsg(int fd, const msghdr* message, int flags) {
  if (message && reachesTheNetwork(static_cast<const sockaddr*>(message->msg_name))) record("sendmsg");
  static const auto real = next<ssize_t (*)(int, const msghdr*, int)>("sendmsg");
  return real(fd, message, flags);
}

int getaddrinfo(const char* node, const char* service, const addrinfo* hints, addrinfo** result) {
  record(std::string("getaddrinfo ") + (node ? node : "(none)"));
  static const auto real = next<int (*)(const char*, const char*, const addrinfo*, addrinfo**)>("getaddrinfo");
  return real(node, service, hints, result);
}

}  // extern "C"
