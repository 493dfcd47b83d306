#include "platform/files/RegularFile.h"

#include "platform/ports/SystemError.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace selenar {

namespace {

class FileKindCategory final : public std::error_category {
 public:
  const char* name() const noexcept override { return "file kind"; }
  std::string message(int) const override { return "Not a regular file"; }
};

// A descriptor of `file` opened for reading without waiting for a writer or a device, once it
// is known to be a regular file within the limit. Closes itself.
class CheckedFile {
 public:
  CheckedFile(const std::filesystem::path& file, std::size_t limit)
      : fd_(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    if (fd_ < 0) {
      problem_ = lastSystemError();
      return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0) {
      problem_ = lastSystemError();
    } else if (S_ISDIR(info.st_mode)) {
      problem_ = std::make_error_code(std::errc::is_a_directory);
    } else if (!S_ISREG(info.st_mode)) {
      problem_ = notRegularFileError();
    } else if (static_cast<std::size_t>(info.st_size) > limit) {
      problem_ = std::make_error_code(std::errc::file_too_large);
    }
  }
  CheckedFile(const CheckedFile&) = delete;
  CheckedFile& operator=(const CheckedFile&) = delete;
  ~CheckedFile() {
    if (fd_ >= 0) ::close(fd_);
  }

  std::error_code problem() const { return problem_; }
  int fd() const { return fd_; }

 private:
  int fd_;
  std::error_code problem_;
};

}  // namespace

std::error_code notRegularFileError() {
  static const FileKindCategory category;
  return {1, category};
}

std::error_code regularFileProblem(const std::filesystem::path& file, std::size_t limit) {
  return CheckedFile(file, limit).problem();
}

std::variant<std::string, std::error_code> readRegularFile(const std::filesystem::path& file, std::size_t limit) {
  const CheckedFile checked(file, limit);
  if (const auto problem = checked.problem()) return problem;
  // The size can grow after fstat; reading stops one byte past the limit either way.
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t count = ::read(checked.fd(), buffer, sizeof buffer);
    if (count < 0) {
      if (errno == EINTR) continue;
      return lastSystemError();
    }
    if (count == 0) break;
    text.append(buffer, static_cast<std::size_t>(count));
    if (text.size() > limit) return std::make_error_code(std::errc::file_too_large);
  }
  return text;
}

}  // namespace selenar
