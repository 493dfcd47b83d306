#include "platform/files/TempFolder.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "platform/files/XdgFolders.h"
#include "platform/ports/SystemError.h"

namespace selenar {

namespace fs = std::filesystem;

namespace {

// An open folder, closed when it goes.
class FolderHandle {
 public:
  explicit FolderHandle(int fd) : fd_(fd) {}
  FolderHandle(FolderHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FolderHandle& operator=(FolderHandle&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  FolderHandle(const FolderHandle&) = delete;
  FolderHandle& operator=(const FolderHandle&) = delete;
  ~FolderHandle() {
    if (fd_ >= 0) ::close(fd_);
  }
  int fd() const { return fd_; }

 private:
  int fd_;
};

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

[[noreturn]] void throwNotPrivate(const fs::path& folder) {
  throw SystemError(QCoreApplication::translate("Update", "The folder %1 is not private to this account.")
                        .arg(QString::fromStdString(folder.string()))
                        .toStdString());
}

// A folder on the way may belong to this account or to root; one that others may write to must
// be sticky (as /tmp is), so that no one else can rename or remove what this account puts there.
bool nobodyElseCanChange(const struct stat& info) {
  const uid_t self = ::geteuid();
  if (info.st_uid != self && info.st_uid != 0) return false;
  return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0 || (info.st_mode & S_ISVTX) != 0;
}

// The folder itself: this account's alone.
bool isPrivate(const struct stat& info) { return info.st_uid == ::geteuid() && (info.st_mode & 077) == 0; }

// Opens `name` in `parent` without following a link; with `create`, a missing folder is made
// (0700, and only a folder made here has its mode set).
FolderHandle openStep(const FolderHandle& parent, const std::string& name, const fs::path& path, bool create) {
  int fd = ::openat(parent.fd(), name.c_str(), folderFlags);
  if (fd < 0 && errno == ENOENT && create) {
    const bool made = ::mkdirat(parent.fd(), name.c_str(), 0700) == 0;
    if (!made && errno != EEXIST) throwSystemError(lastSystemError(), path);
    fd = ::openat(parent.fd(), name.c_str(), folderFlags);
    // The umask may have taken bits the owner needs; this folder is ours, just made.
    if (fd >= 0 && made && ::fchmod(fd, 0700) != 0) {
      const auto error = lastSystemError();
      ::close(fd);
      throwSystemError(error, path);
    }
  }
  if (fd < 0) throwSystemError(lastSystemError(), path);
  return FolderHandle(fd);
}

// Walks from the root to `folder` one component at a time, opening each without following a
// link, and checks every one: nothing on the way may be changed by another account, and the
// folder itself is private. Nothing is followed, so what was checked is what the path names.
void requirePrivatePath(const fs::path& folder, bool create) {
  if (!folder.is_absolute()) throwNotPrivate(folder);
  FolderHandle current(::open("/", folderFlags));
  if (current.fd() < 0) throwSystemError(lastSystemError(), "/");
  fs::path walked = "/";
  struct stat info {};
  if (::fstat(current.fd(), &info) != 0) throwSystemError(lastSystemError(), walked);
  if (!nobodyElseCanChange(info)) throwNotPrivate(walked);
  for (const fs::path& component : folder.relative_path()) {
    const std::string name = component.string();
    if (name.empty() || name == ".") continue;
    if (name == "..") throwNotPrivate(folder);
    walked /= component;
    current = openStep(current, name, walked, create);
    if (::fstat(current.fd(), &info) != 0) throwSystemError(lastSystemError(), walked);
    if (!nobodyElseCanChange(info)) throwNotPrivate(walked);
  }
  if (!isPrivate(info)) throwNotPrivate(folder);
}

fs::path cacheHome() {
  if (auto cache = XdgFolders::cacheHome(); !cache.empty()) return cache;
  throw SystemError(
      QCoreApplication::translate("Update", "There is no home folder for the temporary folder.").toStdString());
}

}  // namespace

fs::path privateTempFolder() {
  if (auto runtime = XdgFolders::runtimeDir(); !runtime.empty()) {
    try {
      requirePrivatePath(runtime, false);
      return runtime;
    } catch (const SystemError&) {
      // Not safe, or not there: the next candidate.
    }
  }
  const auto folder = cacheHome() / "Selenar" / "tmp";
  requirePrivatePath(folder, true);
  return folder;
}

}  // namespace selenar
