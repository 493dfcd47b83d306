#include "platform/process/Process.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "platform/ports/SystemError.h"

extern char** environ;

namespace selenar {

namespace {

// What a child writes is read a page at a time: the buffer lives on the main thread's stack, and a
// stack page once written stays dirty memory for as long as the long-running process lives.
constexpr std::size_t readChunkBytes = 4096;

// A file descriptor closed when it goes.
class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    reset(other.release());
    return *this;
  }
  ~Descriptor() { reset(); }

  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Descriptor read;
  Descriptor write;
};

Pipe makePipe() {
  std::array<int, 2> fds{};
  if (::pipe2(fds.data(), O_CLOEXEC) != 0) throwSystemError(lastSystemError(), {});
  return Pipe{Descriptor(fds[0]), Descriptor(fds[1])};
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

// Reads every captured stream to its end; returns once the child has closed all of them. Should
// polling itself fail, the pipes are dropped so the child sees them closed instead of blocking.
void drain(std::vector<std::pair<Descriptor*, std::string*>> streams) {
  std::array<char, readChunkBytes> buffer;
  while (!streams.empty()) {
    std::vector<pollfd> polls;
    for (const auto& stream : streams) polls.push_back(pollfd{stream.first->get(), POLLIN, 0});
    if (::poll(polls.data(), polls.size(), -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (std::size_t i = polls.size(); i-- > 0;) {
      if (polls[i].revents == 0) continue;
      const auto count = ::read(polls[i].fd, buffer.data(), buffer.size());
      if (count > 0) {
        streams[i].second->append(buffer.data(), static_cast<std::size_t>(count));
      } else if (count == 0 || errno != EINTR) {
        streams.erase(streams.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
  }
}

// A started child and the read ends of its captured streams.
struct Spawned {
  pid_t pid = 0;
  Pipe output;
  Pipe error;
};

Spawned spawn(const std::filesystem::path& program, const std::vector<std::string>& arguments, ChildStream output,
              ChildStream error) {
  std::vector<std::string> argvStrings;
  argvStrings.reserve(arguments.size() + 1);
  argvStrings.push_back(program.string());
  argvStrings.insert(argvStrings.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (auto& argument : argvStrings) argv.push_back(argument.data());
  argv.push_back(nullptr);

  FileActions actions;
  Spawned child;
  const std::array<std::pair<ChildStream, Pipe*>, 2> streams{{{output, &child.output}, {error, &child.error}}};
  for (int target = 1; target <= 2; ++target) {
    const auto [mode, pipe] = streams[static_cast<std::size_t>(target - 1)];
    if (mode == ChildStream::discard) {
      posix_spawn_file_actions_addopen(actions.get(), target, "/dev/null", O_WRONLY, 0);
    } else if (mode == ChildStream::capture) {
      *pipe = makePipe();
      posix_spawn_file_actions_adddup2(actions.get(), pipe->write.get(), target);
    }
  }
  // The child gets the three standard streams and nothing else of this process.
  posix_spawn_file_actions_addclosefrom_np(actions.get(), 3);

  if (const int status = ::posix_spawn(&child.pid, program.c_str(), actions.get(), nullptr, argv.data(), environ);
      status != 0) {
    throwSystemError(std::error_code(status, std::generic_category()), program);
  }
  child.output.write.reset();
  child.error.write.reset();
  return child;
}

void reap(pid_t pid, const std::filesystem::path& program, ProcessResult& result) {
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throwSystemError(lastSystemError(), program);
  }
  result.exited = WIFEXITED(status);
  result.status = result.exited ? WEXITSTATUS(status) : WTERMSIG(status);
}

}  // namespace

bool processExists(long long processId) {
  if (processId <= 0) return false;
  return ::kill(static_cast<pid_t>(processId), 0) == 0 || errno == EPERM;
}

ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         ChildStream output, ChildStream error) {
  Spawned child = spawn(program, arguments, output, error);
  ProcessResult result;
  std::vector<std::pair<Descriptor*, std::string*>> captured;
  if (output == ChildStream::capture) captured.emplace_back(&child.output.read, &result.output);
  if (error == ChildStream::capture) captured.emplace_back(&child.error.read, &result.error);
  drain(std::move(captured));
  reap(child.pid, program, result);
  return result;
}

ProcessResult runProcessInEventLoop(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    ChildStream output, ChildStream error, ChildWait wait) {
  Spawned child = spawn(program, arguments, output, error);
  ProcessResult result;
  QEventLoop loop;

  // The child's end is seen through a pidfd, so nothing here ever blocks on waitpid early.
  // The raw system call: glibc's own wrapper lacks C linkage for C++ in some releases.
  const Descriptor exitWatch(static_cast<int>(::syscall(SYS_pidfd_open, child.pid, 0)));
  if (exitWatch.get() < 0) {
    const std::error_code reason = lastSystemError();
    ::kill(child.pid, SIGKILL);
    reap(child.pid, program, result);
    throwSystemError(reason, program);
  }
  // Why the loop ended; still `running` when the application's quit ended it from outside.
  enum class End { running, exited, late, overflowed, outputEnded };
  End end = End::running;
  const auto finish = [&](End why) {
    if (end != End::running) return;
    end = why;
    loop.quit();
  };

  struct Stream {
    Descriptor* read;
    std::string* into;
    bool isOutput;
    bool open = true;
  };
  std::vector<Stream> streams;
  if (output == ChildStream::capture) streams.push_back({&child.output.read, &result.output, true});
  if (error == ChildStream::capture) streams.push_back({&child.error.read, &result.error, false});
  // Reads at most `budget` bytes of what the stream holds; false at its end or on a failure.
  const auto readSome = [&](Stream& stream, std::size_t budget) {
    std::array<char, readChunkBytes> buffer;
    while (budget > 0 && end == End::running) {
      const auto count = ::read(stream.read->get(), buffer.data(), std::min(buffer.size(), budget));
      if (count > 0) {
        stream.into->append(buffer.data(), static_cast<std::size_t>(count));
        budget -= static_cast<std::size_t>(count);
        if (stream.isOutput && stream.into->size() > wait.maxOutputBytes) {
          result.outputOverflowed = true;
          finish(End::overflowed);
          return true;
        }
        continue;
      }
      if (count < 0 && errno == EINTR) continue;
      return count < 0 && errno == EAGAIN;
    }
    return true;
  };

  std::vector<std::unique_ptr<QSocketNotifier>> streamNotifiers;
  for (Stream& stream : streams) {
    ::fcntl(stream.read->get(), F_SETFL, ::fcntl(stream.read->get(), F_GETFL) | O_NONBLOCK);
    auto notifier = std::make_unique<QSocketNotifier>(stream.read->get(), QSocketNotifier::Read);
    QSocketNotifier* raw = notifier.get();
    QObject::connect(raw, &QSocketNotifier::activated, &loop, [&, raw, read = &stream] {
      if (readSome(*read, readChunkBytes)) return;
      raw->setEnabled(false);
      read->open = false;
      if (read->isOutput && wait.untilOutputEnds) finish(End::outputEnded);
    });
    streamNotifiers.push_back(std::move(notifier));
  }

  QSocketNotifier exitNotifier(exitWatch.get(), QSocketNotifier::Read);
  QObject::connect(&exitNotifier, &QSocketNotifier::activated, &loop, [&] {
    exitNotifier.setEnabled(false);
    // What the child wrote is in the pipes now; what arrives later comes from a process it left
    // behind, which keeps nothing waiting.
    for (Stream& stream : streams) {
      int buffered = 0;
      if (stream.open && ::ioctl(stream.read->get(), FIONREAD, &buffered) == 0 && buffered > 0) {
        readSome(stream, static_cast<std::size_t>(buffered));
      }
    }
    finish(End::exited);
  });

  QTimer timer;
  timer.setSingleShot(true);
  QObject::connect(&timer, &QTimer::timeout, &loop, [&] { finish(End::late); });
  // A Qt timer holds an int of milliseconds (about 24.8 days); a longer limit waits that long.
  timer.start(std::min(wait.limit, std::chrono::milliseconds(std::numeric_limits<int>::max())));
  loop.exec();

  if (end != End::exited) {
    // Past its limit, too talkative, done talking, or the application is quitting (which ended
    // this loop from outside).
    if (end == End::late) result.stoppedBy = ProcessStop::timeLimit;
    if (end == End::running) result.stoppedBy = ProcessStop::quitting;
    ::kill(child.pid, SIGKILL);
  }
  reap(child.pid, program, result);
  return result;
}

}  // namespace selenar
