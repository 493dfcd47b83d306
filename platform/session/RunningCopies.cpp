#include "platform/session/RunningCopies.h"

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/files/Bundle.h"

namespace selenar {

namespace {

constexpr int maximumBusNameLength = 255;

bool isBusNameCharacter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// A process handle that stays bound to one process: once that process is gone its id may be
// reused, but the pidfd never reaches the newcomer.
class ProcessHandle {
 public:
  ProcessHandle(pid_t pid, int fd) : pid_(pid), fd_(fd) {}
  ProcessHandle(ProcessHandle&& other) noexcept : pid_(other.pid_), fd_(std::exchange(other.fd_, -1)) {}
  ProcessHandle& operator=(ProcessHandle&&) = delete;
  ~ProcessHandle() {
    if (fd_ >= 0) ::close(fd_);
  }

  static std::optional<ProcessHandle> open(pid_t pid) {
    const auto fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return std::nullopt;
    return ProcessHandle(pid, fd);
  }

  pid_t pid() const { return pid_; }
  int fd() const { return fd_; }
  bool signal(int number) const { return ::syscall(SYS_pidfd_send_signal, fd_, number, nullptr, 0) == 0; }
  // A pidfd polls readable once its process has exited.
  bool hasExited() const {
    pollfd entry{fd_, POLLIN, 0};
    return ::poll(&entry, 1, 0) == 1;
  }

 private:
  pid_t pid_;
  int fd_;
};

std::optional<pid_t> ownerPid(const QDBusConnection& bus, const QString& uniqueName) {
  const auto reply = bus.interface()->servicePid(uniqueName);
  if (!reply.isValid()) return std::nullopt;
  return static_cast<pid_t>(reply.value());
}

// Runs the event loop for up to `length`, returning early when one of the processes exits, so
// the wait ends as soon as the last copy is gone. Without an application object there is no
// loop to run, and poll(2) on the pidfds does the waiting.
void waitOneSlice(const std::vector<ProcessHandle>& copies, std::chrono::milliseconds length) {
  if (QCoreApplication::instance() == nullptr) {
    std::vector<pollfd> entries;
    for (const auto& copy : copies) entries.push_back({copy.fd(), POLLIN, 0});
    ::poll(entries.data(), entries.size(), static_cast<int>(length.count()));
    return;
  }
  QEventLoop loop;
  QTimer::singleShot(length, &loop, &QEventLoop::quit);
  std::vector<std::unique_ptr<QSocketNotifier>> notifiers;
  for (const auto& copy : copies) {
    if (copy.hasExited()) continue;
    auto notifier = std::make_unique<QSocketNotifier>(copy.fd(), QSocketNotifier::Read);
    QObject::connect(notifier.get(), &QSocketNotifier::activated, &loop, &QEventLoop::quit);
    notifiers.push_back(std::move(notifier));
  }
  loop.exec();
}

}  // namespace

std::optional<QString> instanceBusName(std::string_view bundleIdentifier) {
  QStringList elements;
  std::size_t start = 0;
  while (start <= bundleIdentifier.size()) {
    auto end = bundleIdentifier.find('.', start);
    if (end == std::string_view::npos) end = bundleIdentifier.size();
    const auto element = bundleIdentifier.substr(start, end - start);
    start = end + 1;
    if (element.empty()) continue;
    std::string valid;
    if (element.front() >= '0' && element.front() <= '9') valid += '_';
    for (const char c : element) valid += isBusNameCharacter(c) ? c : '_';
    elements << QString::fromStdString(valid);
  }
  if (elements.isEmpty()) return std::nullopt;
  elements << QStringLiteral("Instance");
  auto name = elements.join(u'.');
  if (name.size() > maximumBusNameLength) return std::nullopt;
  return name;
}

bool isCopyOfBundle(pid_t pid, const std::string& bundleIdentifier) {
  std::error_code error;
  std::string executable = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error).string();
  if (error) return false;
  // A copy whose program file has since been replaced (an update) still names its place.
  constexpr std::string_view deleted = " (deleted)";
  if (executable.ends_with(deleted)) executable.resize(executable.size() - deleted.size());
  const std::filesystem::path program(executable);
  const auto linuxFolder = program.parent_path();
  const auto contents = linuxFolder.parent_path();
  if (program.filename() != "Selenar" || linuxFolder.filename() != "Linux" || contents.filename() != "Contents")
    return false;
  if (identifierInInfoPlist(contents / "Info.plist") == bundleIdentifier) return true;
  // The bundle may since have been replaced and removed; the copy keeps its own Info.plist open.
  const std::filesystem::path descriptors = "/proc/" + std::to_string(pid) + "/fd";
  for (const auto& entry : std::filesystem::directory_iterator(descriptors, error)) {
    std::string target = std::filesystem::read_symlink(entry.path(), error).string();
    if (error) continue;
    if (target.ends_with(deleted)) target.resize(target.size() - deleted.size());
    if (target == (contents / "Info.plist").string()) return identifierInInfoPlist(entry.path()) == bundleIdentifier;
  }
  return false;
}

RunningCopies::RunningCopies(QDBusConnection bus, QString name, std::string bundleIdentifier)
    : bus_(std::move(bus)), name_(std::move(name)), identifier_(std::move(bundleIdentifier)) {}

bool RunningCopies::claim() {
  if (!bus_.isConnected()) return false;
  const auto reply = bus_.interface()->registerService(name_, QDBusConnectionInterface::QueueService,
                                                       QDBusConnectionInterface::DontAllowReplacement);
  return reply.isValid() && (reply.value() == QDBusConnectionInterface::ServiceRegistered ||
                             reply.value() == QDBusConnectionInterface::ServiceQueued);
}

EndCopiesOutcome RunningCopies::endOlderCopies(const EndCopiesOptions& options) {
  EndCopiesOutcome outcome;
  if (!bus_.isConnected()) {
    outcome.skipped = true;
    return outcome;
  }
  auto call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
      QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListQueuedOwners"));
  call << name_;
  const QDBusReply<QStringList> owners = bus_.call(call);
  if (!owners.isValid()) return outcome;

  // Copies queue in the order they started: everything ahead of this connection is older.
  auto queue = owners.value();
  if (const auto self = queue.indexOf(bus_.baseService()); self >= 0) queue = queue.mid(0, self);

  const auto ownPid = ::getpid();
  const auto ownUid = ::geteuid();
  std::vector<ProcessHandle> copies;
  for (const auto& uniqueName : queue) {
    const auto uid = bus_.interface()->serviceUid(uniqueName);
    if (!uid.isValid() || uid.value() != ownUid) continue;
    const auto pid = ownerPid(bus_, uniqueName);
    if (!pid || *pid <= 1 || *pid == ownPid) continue;
    if (options.beforeOpeningPidfd) options.beforeOpeningPidfd(*pid);
    auto handle = ProcessHandle::open(*pid);
    if (!handle) continue;
    // The connection still being there with the same process id means the process the pidfd
    // now holds is the one that connected: it cannot have ended while its connection lived.
    if (ownerPid(bus_, uniqueName) != pid) continue;
    // Checked while the pidfd holds the process, so the answer is about the one it signals.
    if (!isCopyOfBundle(*pid, identifier_)) {
      outcome.leftAlone.push_back(*pid);
      continue;
    }
    copies.push_back(std::move(*handle));
  }
  if (copies.empty()) return outcome;

  for (const auto& copy : copies) {
    if (copy.signal(SIGTERM)) outcome.askedToQuit.push_back(copy.pid());
  }
  const auto deadline = std::chrono::steady_clock::now() + options.grace;
  const auto anyRunning = [&] {
    return std::any_of(copies.begin(), copies.end(), [](const ProcessHandle& copy) { return !copy.hasExited(); });
  };
  while (anyRunning()) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= std::chrono::milliseconds::zero()) break;
    waitOneSlice(copies, std::min(left, options.slice));
    ++outcome.waitSlices;
  }
  for (const auto& copy : copies) {
    if (!copy.hasExited() && copy.signal(SIGKILL)) outcome.forced.push_back(copy.pid());
  }
  return outcome;
}

EndCopiesOutcome terminateOtherInstances(const std::optional<std::string>& bundleIdentifier,
                                         const EndCopiesOptions& options) {
  EndCopiesOutcome skipped;
  skipped.skipped = true;
  if (!bundleIdentifier) return skipped;
  const auto name = instanceBusName(*bundleIdentifier);
  if (!name) return skipped;
  auto bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return skipped;
  RunningCopies copies(bus, *name, *bundleIdentifier);
  copies.claim();
  auto outcome = copies.endOlderCopies(options);
  if (!outcome.leftAlone.empty()) {
    std::string pids;
    for (const pid_t pid : outcome.leftAlone) pids += (pids.empty() ? "" : ", ") + std::to_string(pid);
    std::fprintf(stderr,
                 "Selenar: left alone process %s: it holds the bus name %s but is not Selenar with the identifier %s\n",
                 pids.c_str(), name->toStdString().c_str(), bundleIdentifier->c_str());
  }
  return outcome;
}

}  // namespace selenar
