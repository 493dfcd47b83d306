/*
 * Reads and creates whole files through raw descriptors and turns failures into CodesignError with
 * the path. The reader takes the size from the open descriptor and demands exactly that many
 * bytes. The writer creates the file, sets its mode before any byte goes in, and removes it again
 * when a later step fails.
 */
#include "tools/selenar-codesign/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "tools/selenar-codesign/Seal.h"

namespace selenar::codesign {

std::string describeErrno(int error, const std::filesystem::path& path) {
  return std::error_code(error, std::generic_category()).message() + ": " + path.string();
}

std::string readRegularFile(const std::filesystem::path& file, std::size_t limit) {
  // O_NONBLOCK: should a fifo have been put there, opening it must not hang.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw CodesignError(describeErrno(errno, file));
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || static_cast<std::size_t>(info.st_size) > limit) {
    ::close(fd);
    throw CodesignError("Not a regular file of a sane size: " + file.string());
  }
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t size = 0;
  while (size < bytes.size()) {
    const auto count = ::read(fd, bytes.data() + size, bytes.size() - size);
    if (count < 0 && errno == EINTR) continue;
    // End of file and a read error both stop here with size too small, which the check after the
    // loop reports.
    if (count <= 0) break;
    size += static_cast<std::size_t>(count);
  }
  ::close(fd);
  if (size != bytes.size()) throw CodesignError("The file changed while it was read: " + file.string());
  return bytes;
}

void writeNewFile(const std::filesystem::path& file, std::string_view bytes, unsigned mode) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  if (fd < 0) throw CodesignError(describeErrno(errno, file));
  int error = 0;
  if (::fchmod(fd, mode) != 0) {  // the umask applied at creation
    error = errno;
  } else if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    error = errno != 0 ? errno : EIO;
  }
  // The first error is kept: a failing close counts only when nothing failed before it.
  if (::close(fd) != 0 && error == 0) error = errno;
  // O_EXCL means that this call made the file, so the unlink removes its own partial output and
  // not something that was there before.
  if (error != 0) {
    ::unlink(file.c_str());
    throw CodesignError(describeErrno(error, file));
  }
}

}  // namespace selenar::codesign
