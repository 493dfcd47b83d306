// Preloaded into a process under test: takes the place of syslog(3) and appends each call's
// priority, format string and formatted text to $SELENAR_TEST_SYSLOG_FILE, so a test sees both
// what would reach the log and how it was passed.
#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void record(int priority, const char* format, va_list arguments) {
  const char* file = std::getenv("SELENAR_TEST_SYSLOG_FILE");
  if (file == nullptr) return;
  va_list copy;
  va_copy(copy, arguments);
  const int length = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  std::string message(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  std::vsnprintf(message.data(), message.size() + 1, format, arguments);
  // Fields end with 0x1f, records with 0x1e.
  const std::string entry = std::to_string(priority) + '\x1f' + format + '\x1f' + message + '\x1f' + '\x1e';
  const int fd = ::open(file, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return;
  [[maybe_unused]] const auto written = ::write(fd, entry.data(), entry.size());
  ::close(fd);
}

}  // namespace

extern "C" {

void syslog(int priority, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  record(priority, format, arguments);
  va_end(arguments);
}

void vsyslog(int priority, const char* format, va_list arguments) { record(priority, format, arguments); }

// What fortified builds call in place of syslog.
void __syslog_chk(int priority, int, const char* format, ...) {
  va_list arguments;
  va_start(arguments, format);
  record(priority, format, arguments);
  va_end(arguments);
}

void __vsyslog_chk(int priority, int, const char* format, va_list arguments) { record(priority, format, arguments); }
}
