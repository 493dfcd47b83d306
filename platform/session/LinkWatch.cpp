#include "platform/session/LinkWatch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>

#include <algorithm>
#include <cerrno>
#include <cstdint>

#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

using namespace std::chrono_literals;

// What replaces, rewrites or removes the file (or link) at a watched inode.
constexpr std::uint32_t fileEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// What a folder on the way does to the path by going away; says nothing of its other entries.
constexpr std::uint32_t selfEvents = IN_DELETE_SELF | IN_MOVE_SELF;
// What can bring a missing name back into its folder.
constexpr std::uint32_t folderEvents = IN_CREATE | IN_MOVED_TO | selfEvents;

constexpr auto longestRetry = std::chrono::milliseconds(60s);
// Passes of one re-arm while the path keeps changing under it; then the retry timer takes over.
constexpr int rearmPasses = 8;

// The path is not there (or not all of it): not a refusal of the watch.
bool isMissing(int error) { return error == ENOENT || error == ENOTDIR || error == ELOOP; }

bool exists(const std::filesystem::path& path, bool follow) {
  struct stat info {};
  return (follow ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info)) == 0;
}

}  // namespace

LinkWatch::LinkWatch(std::filesystem::path path, std::chrono::milliseconds firstRetry, QObject* parent)
    : QObject(parent), path_(std::move(path)), firstRetry_(firstRetry), nextRetry_(firstRetry) {
  retry_.setSingleShot(true);
  connect(&retry_, &QTimer::timeout, this, &LinkWatch::onRetry);
  rearm();
}

LinkWatch::~LinkWatch() {
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
}

bool LinkWatch::watchesFolder() const {
  return std::any_of(watches_.begin(), watches_.end(), [](const auto& watch) { return !watch.second.names.empty(); });
}

bool LinkWatch::add(const std::filesystem::path& path, std::uint32_t mask, const Purpose& purpose) {
  // One inode watched for two purposes (a plain file as link and target, the link's folder
  // on the way and as the place a name appears) keeps one descriptor with both masks.
  const int descriptor = ::inotify_add_watch(fd_, path.c_str(), mask | IN_MASK_ADD);
  if (descriptor < 0) return false;
  auto& known = watches_[descriptor];
  known.wholeFile = known.wholeFile || purpose.wholeFile;
  known.names.insert(purpose.names.begin(), purpose.names.end());
  return true;
}

void LinkWatch::removeAll() {
  // A watch whose inode went away is already gone; removing it again fails harmlessly.
  for (const auto& watch : watches_) ::inotify_rm_watch(fd_, watch.first);
  watches_.clear();
}

bool LinkWatch::watchFileOrWhereItWillAppear(const std::filesystem::path& path, bool follow) {
  if (add(path, fileEvents | (follow ? 0 : IN_DONT_FOLLOW), Purpose{true, {}})) return true;
  if (!isMissing(errno)) return false;
  auto missing = path;
  for (auto folder = path.parent_path();; missing = folder, folder = folder.parent_path()) {
    if (add(folder, folderEvents | IN_ONLYDIR, Purpose{false, {missing.filename().string()}})) break;
    if (!isMissing(errno) || folder == folder.parent_path()) return false;
  }
  // Made between the first look and the folder's watch, its arrival was never heard: the
  // caller arms again. (Folders above the path are always followed.)
  if (exists(missing, follow || missing != path)) {
    errno = EAGAIN;
    return false;
  }
  return true;
}

bool LinkWatch::watchFoldersOnTheWay(const std::filesystem::path& folder) {
  bool complete = true;
  for (auto at = folder;; at = at.parent_path()) {
    // A missing folder is the nearest-folder watch's matter.
    if (!add(at, selfEvents | IN_DONT_FOLLOW, Purpose{}) && !isMissing(errno)) complete = false;
    if (at == at.parent_path() || at.empty()) break;
  }
  return complete;
}

void LinkWatch::rearm() {
  if (fd_ < 0) {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ >= 0) {
      notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
      connect(notifier_.get(), &QSocketNotifier::activated, this, &LinkWatch::onEvents);
    }
  }
  bool complete = fd_ >= 0;
  int error = fd_ >= 0 ? 0 : errno;
  for (int pass = 0; fd_ >= 0 && pass < rearmPasses; ++pass) {
    removeAll();
    complete = true;
    bool raced = false;
    const auto note = [&](bool watched) {
      if (watched) return;
      if (errno == EAGAIN) {
        raced = true;
      } else {
        complete = false;
        error = errno;
      }
    };
    note(watchFileOrWhereItWillAppear(path_, false));
    struct stat link {};
    if (::lstat(path_.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      std::error_code readError;
      auto target = std::filesystem::read_symlink(path_, readError);
      if (!readError) {
        // Its target by the name the link gives, so that a dangling link's target is awaited.
        if (target.is_relative()) target = path_.parent_path() / target;
        if (!add(path_, fileEvents, Purpose{true, {}})) note(watchFileOrWhereItWillAppear(target, true));
      }
    }
    note(watchFoldersOnTheWay(path_.parent_path()));
    if (!raced) break;
    // Still racing after the last pass: the retry timer looks again soon.
    if (pass == rearmPasses - 1) complete = false;
  }

  if (complete) {
    retry_.stop();
    nextRetry_ = firstRetry_;
    warned_ = false;
    return;
  }
  if (!warned_ && error != 0) {
    qWarning("Selenar: changes of %s are looked for every so often only: %s", path_.c_str(),
             std::make_error_code(static_cast<std::errc>(error)).message().c_str());
    warned_ = true;
  }
  if (!retry_.isActive()) {
    retry_.start(nextRetry_);
    nextRetry_ = std::min(nextRetry_ * 2, longestRetry);
  }
}

void LinkWatch::onRetry() {
  rearm();
  emit changed();
}

bool LinkWatch::isRelevant(int descriptor, std::uint32_t mask, const char* name) const {
  if (mask & IN_Q_OVERFLOW) return true;  // events were lost
  const auto watch = watches_.find(descriptor);
  // A watch removed by the last re-arm: what it reported is what that re-arm looked at.
  if (watch == watches_.end()) return false;
  if (watch->second.wholeFile || name == nullptr) return true;
  return watch->second.names.contains(name);
}

void LinkWatch::onEvents() {
  alignas(inotify_event) char buffer[4096];
  bool relevant = false;
  for (;;) {
    const ssize_t length = ::read(fd_, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (isRelevant(event->wd, event->mask, event->len > 0 ? event->name : nullptr)) relevant = true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (!relevant) return;
  rearm();
  emit changed();
}

}  // namespace selenar
