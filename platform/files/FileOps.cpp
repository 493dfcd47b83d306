#include "platform/files/FileOps.h"

#include <QFile>
#include <QStandardPaths>
#include <QString>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/ports/HiddenSibling.h"
#include "platform/ports/SystemError.h"

namespace fs = std::filesystem;

namespace selenar::FileOps {

namespace {

// For an operation that involves two paths, where the system does not say which one failed.
[[noreturn]] void throwTransferError(const std::error_code& error, const fs::path& from, const fs::path& to) {
  throw SystemError(describe(error, from) + " \u2192 " + to.string(), error);
}

// True when something, even a dangling link, is at `path`.
bool somethingAt(const fs::path& path) {
  std::error_code ignored;
  const auto type = fs::symlink_status(path, ignored).type();
  return type != fs::file_type::not_found && type != fs::file_type::none;
}

void requireNothingAt(const fs::path& path) {
  if (somethingAt(path)) throwSystemError(std::make_error_code(std::errc::file_exists), path);
}

void setMode(const fs::path& path, fs::perms mode) {
  std::error_code error;
  fs::permissions(path, mode, fs::perm_options::replace, error);
  if (error) throwSystemError(error, path);
}

// A descriptor closed when it goes.
struct OpenFile {
  int fd;
  explicit OpenFile(int descriptor) : fd(descriptor) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() {
    if (fd >= 0) ::close(fd);
  }
};

// Writes all of `size` bytes, or throws the system's reason for `to` (a full disk is "No space
// left on device", where std::filesystem::copy_file reports a short copy as an I/O error).
void writeAll(int fd, const char* data, std::size_t size, const fs::path& to) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      throwSystemError(lastSystemError(), to);
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
}

// Copies a regular file's bytes into a new file `to`, keeping the system's reason for any
// failure. Neither end is followed if it is a link.
void copyFileContents(const fs::path& from, const fs::path& to) {
  const OpenFile source(::open(from.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  if (source.fd < 0) throwSystemError(lastSystemError(), from);
  OpenFile target(::open(to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (target.fd < 0) throwSystemError(lastSystemError(), to);
  std::vector<char> buffer(128 * 1024);
  for (;;) {
    const ssize_t got = ::read(source.fd, buffer.data(), buffer.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      throwSystemError(lastSystemError(), from);
    }
    if (got == 0) break;
    writeAll(target.fd, buffer.data(), static_cast<std::size_t>(got), to);
  }
  // A file system that writes back late reports its failure here.
  const int closed = ::close(target.fd);
  target.fd = -1;
  if (closed != 0) throwSystemError(lastSystemError(), to);
}

// Copies one item; `to` does not exist. Modes are set explicitly afterwards because creating
// a file or folder applies the umask, and a read-only folder must stay writable until full.
void copyItem(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const fs::file_status status = fs::symlink_status(from, error);
  if (error) throwSystemError(error, from);

  switch (status.type()) {
    case fs::file_type::symlink: {
      const fs::path target = fs::read_symlink(from, error);
      if (error) throwSystemError(error, from);
      fs::create_symlink(target, to, error);
      if (error) throwSystemError(error, to);
      return;
    }
    case fs::file_type::regular:
      copyFileContents(from, to);
      setMode(to, status.permissions());
      return;
    case fs::file_type::directory: {
      if (!fs::create_directory(to, error)) {
        throwSystemError(error ? error : std::make_error_code(std::errc::file_exists), to);
      }
      fs::directory_iterator entry(from, error);
      for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        copyItem(entry->path(), to / entry->path().filename());
      }
      if (error) throwSystemError(error, from);
      setMode(to, status.permissions());
      return;
    }
    default:
      // Devices, sockets and pipes have no place in a bundle.
      throwSystemError(std::make_error_code(std::errc::operation_not_supported), from);
  }
}

void removeQuietly(const fs::path& path) {
  std::error_code ignored;
  fs::remove_all(path, ignored);
}

// A name in the same folder as `path` that no one else uses and that file managers hide.
fs::path ownHiddenSibling(const fs::path& path, std::string_view purpose) {
  return stagingSibling(path, purpose, ::getpid());
}

}  // namespace

void removeAll(const fs::path& path) {
  if (!somethingAt(path)) return;  // also a path below a regular file
  std::error_code error;
  fs::remove_all(path, error);
  if (error) throwSystemError(error, path);
}

void copyTree(const fs::path& from, const fs::path& to) {
  requireNothingAt(to);
  try {
    copyItem(from, to);
  } catch (const SystemError&) {
    removeQuietly(to);  // a half-made copy would block the next attempt
    throw;
  }
}

void move(const fs::path& from, const fs::path& to) {
  requireNothingAt(to);  // rename(2) would silently replace a file or an empty folder
  if (std::rename(from.c_str(), to.c_str()) == 0) return;
  if (errno != EXDEV) throwTransferError(lastSystemError(), from, to);

  // Across file systems. The copy is made under a hidden name so that `to` never holds a
  // partial tree; the source is renamed aside before the copy takes its place, so that a
  // source this account cannot remove fails the move while both sides are still whole.
  const fs::path partial = ownHiddenSibling(to, StagingPurpose::partial);
  const fs::path leaving = ownHiddenSibling(from, StagingPurpose::moving);
  removeQuietly(partial);  // left over by an earlier process with our id
  copyTree(from, partial);
  try {
    requireNothingAt(leaving);
    if (std::rename(from.c_str(), leaving.c_str()) != 0) throwSystemError(lastSystemError(), from);
  } catch (const SystemError&) {
    removeQuietly(partial);
    throw;
  }
  if (std::rename(partial.c_str(), to.c_str()) != 0) {
    const std::error_code error = lastSystemError();
    std::rename(leaving.c_str(), from.c_str());
    removeQuietly(partial);
    throwSystemError(error, to);
  }
  // The move is complete; what cannot be removed of the old tree stays under its hidden name.
  removeQuietly(leaving);
}

bool exchange(const fs::path& first, const fs::path& second) {
  if (::renameat2(AT_FDCWD, first.c_str(), AT_FDCWD, second.c_str(), RENAME_EXCHANGE) == 0) return true;
  if (errno == EINVAL || errno == ENOSYS || errno == ENOTSUP) return false;
  throwTransferError(lastSystemError(), first, second);
}

bool moveToTrash(const fs::path& path) {
  // When Qt cannot make the home Trash it goes on with an empty trash path and "trashes" the
  // item into files/ of the working folder. Refuse instead.
  const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  if (dataHome.isEmpty()) return false;
  const fs::path homeTrash = fs::path(QFile::encodeName(dataHome).toStdString()) / "Trash";
  std::error_code error;
  if (!fs::is_directory(homeTrash, error)) {
    fs::create_directories(homeTrash, error);
    if (error || ::chmod(homeTrash.c_str(), 0700) != 0 || !fs::is_directory(homeTrash, error)) return false;
  }
  return QFile::moveToTrash(QFile::decodeName(path.c_str()));
}

}  // namespace selenar::FileOps
