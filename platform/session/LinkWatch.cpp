#include "platform/session/LinkWatch.h"

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QtGlobal>

#include <cerrno>
#include <cstdint>

#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

// What replaces, rewrites or removes the file (or link) at a watched inode.
constexpr std::uint32_t fileEvents = IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE_SELF | IN_MOVE_SELF;
// What can bring a missing name back into its folder.
constexpr std::uint32_t folderEvents = IN_CREATE | IN_MOVED_TO | IN_DELETE_SELF | IN_MOVE_SELF;

}  // namespace

LinkWatch::LinkWatch(std::filesystem::path path, QObject* parent)
    : QObject(parent), path_(std::move(path)), fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (fd_ < 0) {
    qWarning("Selenar: changes of %s are not noticed: %s", path_.c_str(), lastSystemError().message().c_str());
    return;
  }
  notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Read);
  connect(notifier_.get(), &QSocketNotifier::activated, this, &LinkWatch::onEvents);
  rewatch();
}

LinkWatch::~LinkWatch() {
  notifier_.reset();
  if (fd_ >= 0) ::close(fd_);
}

void LinkWatch::unwatch(int& descriptor) {
  // A watch whose inode went away is already gone; removing it again fails harmlessly.
  if (descriptor >= 0) ::inotify_rm_watch(fd_, descriptor);
  descriptor = -1;
}

// Watches what the path names now. A watch of the same inode twice (a plain file, not a link)
// returns the same descriptor with the same events, so the two never undo each other.
void LinkWatch::rewatch() {
  unwatch(link_);
  unwatch(target_);
  link_ = ::inotify_add_watch(fd_, path_.c_str(), fileEvents | IN_DONT_FOLLOW);
  target_ = ::inotify_add_watch(fd_, path_.c_str(), fileEvents);
  struct stat info {};
  const bool missing = ::lstat(path_.c_str(), &info) != 0;
  if (missing && folder_ < 0) {
    folder_ = ::inotify_add_watch(fd_, path_.parent_path().c_str(), folderEvents | IN_ONLYDIR);
  } else if (!missing) {
    unwatch(folder_);
  }
  // Made between the look and the folder's watch: the next event would never come.
  if (missing && ::lstat(path_.c_str(), &info) == 0) rewatch();
}

void LinkWatch::onEvents() {
  alignas(inotify_event) char buffer[4096];
  bool folderSawTheName = false;
  bool fileChanged = false;
  for (;;) {
    const ssize_t length = ::read(fd_, buffer, sizeof buffer);
    if (length <= 0) break;
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->wd == folder_) {
        if (event->len > 0 && path_.filename() == event->name) folderSawTheName = true;
      } else if (!(event->mask & IN_IGNORED)) {
        fileChanged = true;
      }
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  if (!fileChanged && !folderSawTheName) return;
  rewatch();
  emit changed();
}

}  // namespace selenar
