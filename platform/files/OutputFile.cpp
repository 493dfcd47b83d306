/*
 * Checks what is at the path and picks a way to write: a new or regular file goes through a
 * QSaveFile that replaces it on commit, a FIFO or character device gets the bytes directly, and
 * the rest is refused. Failures are thrown as SystemError.
 */
#include "platform/files/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <system_error>

#include "platform/files/RegularFile.h"
#include "platform/ports/SystemError.h"

namespace selenar {

namespace {

[[noreturn]] void fail(const std::string& reason, const std::filesystem::path& file) {
  throw SystemError(reason + ": " + file.string());
}

void writeInPlace(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) throwSystemError(lastSystemError(), file);
  std::error_code problem;
  // A write may take only part of the bytes: if 4 of 10 go out, done becomes 4 and the next call
  // offers the remaining 6.
  for (std::size_t done = 0; done < bytes.size() && !problem;) {
    const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0)
      problem = lastSystemError();
    else
      done += static_cast<std::size_t>(count);
  }
  // An earlier write error is kept over one from close, and EINTR from close does not count as a
  // failure.
  if (::close(fd) != 0 && !problem && errno != EINTR) problem = lastSystemError();
  if (problem) throwSystemError(problem, file);
}

void replaceAtomically(const std::filesystem::path& file, std::string_view bytes) {
  QSaveFile out(QFile::decodeName(file.c_str()));
  if (!out.open(QIODevice::WriteOnly)) fail(out.errorString().toStdString(), file);
  if (out.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    // Copied first, because cancelWriting sets an error text of its own.
    const auto reason = out.errorString().toStdString();
    out.cancelWriting();
    fail(reason, file);
  }
  if (!out.commit()) fail(out.errorString().toStdString(), file);
}

}  // namespace

void writeOutputFile(const std::filesystem::path& file, std::string_view bytes) {
  struct stat info {};
  // stat follows links, so a link is judged by its target.
  if (::stat(file.c_str(), &info) != 0) {
    if (errno == ENOENT) return replaceAtomically(file, bytes);
    throwSystemError(lastSystemError(), file);
  }
  if (S_ISREG(info.st_mode)) return replaceAtomically(file, bytes);
  if (S_ISFIFO(info.st_mode) || S_ISCHR(info.st_mode)) return writeInPlace(file, bytes);
  if (S_ISDIR(info.st_mode)) throwSystemError(std::make_error_code(std::errc::is_a_directory), file);
  fail("Not a regular file, FIFO or character device", file);
}

}  // namespace selenar
