/*
 * Starts a program with its standard input and output on pipes, and lets a test talk to it and
 * wait for it with time limits. Both ways of starting prepare the argument memory and pipes first,
 * split into parent and child, and leave the parent with a pid, a pidfd and one end of each pipe.
 * Output passes through a buffer from which whole lines are cut. The exit status is stored when
 * the child is reaped; from then on the pid is no longer used, because the kernel may give it to
 * another process.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <linux/sched.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace selenar::testing {

namespace {

int openPidfd(pid_t pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

// The child reads in[0] and writes out[1]; the parent keeps the other two ends. O_CLOEXEC closes
// the originals at exec, while the copies dup2 makes as 0 and 1 stay open. A write end inherited
// by some other program would keep the reader from ever seeing the end.
struct Pipes {
  int in[2];
  int out[2];
  Pipes() {
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  }
};

// What the child does between fork and exec: only async-signal-safe calls.
[[noreturn]] void becomeChild(const Pipes& pipes, char* const* argv, char* const* envp) {
  ::dup2(pipes.in[0], 0);
  ::dup2(pipes.out[1], 1);
  ::execve(argv[0], argv, envp);
  ::_exit(127);
}

// The result points into `strings`, which must stay unchanged until exec. The closing null is how
// execve finds the end.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  for (auto& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv,
                           const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> merged;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // Splits at the first equals sign only: "A=b=c" is the key "A" with the value "b=c".
    const auto equals = entry.find('=');
    if (equals != std::string::npos) merged[entry.substr(0, equals)] = entry.substr(equals + 1);
  }
  for (const auto& [key, value] : environment) merged[key] = value;
  std::vector<std::string> envStrings;
  for (const auto& [key, value] : merged) envStrings.push_back(key + "=" + value);
  // All of this is built before the fork, because allocating memory in the child is not
  // async-signal-safe.
  auto args = argv;
  auto argp = pointers(args);
  auto envp = pointers(envStrings);

  Pipes pipes;
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  // The child never returns from here. If the program cannot be started, the constructor still
  // succeeds and the failure shows as exit code 127.
  if (pid_ == 0) becomeChild(pipes, argp.data(), envp.data());
  ::close(pipes.in[0]);
  ::close(pipes.out[1]);
  // The parent has just closed its copies of the child's ends; with its own copy of out[1] open,
  // reading would never come to an end.
  input_ = pipes.in[1];
  output_ = pipes.out[0];
  pidfd_ = openPidfd(pid_);
}

std::optional<ChildProcess> ChildProcess::startWithPid(pid_t pid, const std::vector<std::string>& argv) {
  auto args = argv;
  auto argp = pointers(args);
  Pipes pipes;
  clone_args request{};
  pid_t wanted = pid;
  // The kernel takes the address of an array of pids, here with one element.
  request.set_tid = reinterpret_cast<std::uintptr_t>(&wanted);
  request.set_tid_size = 1;
  // With SIGCHLD as the exit signal, a plain waitpid finds this child just as it does after fork.
  request.exit_signal = SIGCHLD;
  const auto result = ::syscall(SYS_clone3, &request, sizeof request);
  // Without a stack or shared memory in the request, clone3 acts like fork: the child goes on here
  // in its own copy.
  if (result == 0) becomeChild(pipes, argp.data(), environ);
  if (result < 0) {
    for (int fd : {pipes.in[0], pipes.in[1], pipes.out[0], pipes.out[1]}) ::close(fd);
    return std::nullopt;
  }
  ChildProcess child;
  child.pid_ = static_cast<pid_t>(result);
  ::close(pipes.in[0]);
  ::close(pipes.out[1]);
  child.input_ = pipes.in[1];
  child.output_ = pipes.out[0];
  child.pidfd_ = openPidfd(child.pid_);
  return child;
}

// The -1 values leave the moved-from object with nothing to kill or close in its destructor.
ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(std::exchange(other.pid_, -1)),
      pidfd_(std::exchange(other.pidfd_, -1)),
      input_(std::exchange(other.input_, -1)),
      output_(std::exchange(other.output_, -1)),
      buffer_(std::move(other.buffer_)),
      status_(other.status_) {}

ChildProcess::~ChildProcess() {
  // A stored status means the child has been reaped, so its pid must not be signalled any more.
  if (pid_ > 0 && !status_) {
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  for (int fd : {pidfd_, input_, output_}) {
    if (fd >= 0) ::close(fd);
  }
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds timeout) {
  // Fixed once, so output arriving in bits does not extend the wait.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    // The buffer comes first, as one read can bring several lines: after "a\nb\n" the next call
    // finds "b" here without polling.
    if (const auto newline = buffer_.find('\n'); newline != std::string::npos) {
      auto line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                            std::chrono::steady_clock::now());
    if (left.count() <= 0 || output_ < 0) return std::nullopt;
    pollfd entry{output_, POLLIN, 0};
    // A timeout or an interrupting signal goes back to the deadline check, which decides whether
    // to give up.
    if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) continue;
    char chunk[4096];
    const auto got = ::read(output_, chunk, sizeof chunk);
    // At the end of output a last line without a newline is still handed out; the next call then
    // returns nullopt.
    if (got <= 0) {
      ::close(output_);
      output_ = -1;
      if (buffer_.empty()) return std::nullopt;
      return std::exchange(buffer_, {});
    }
    buffer_.append(chunk, static_cast<std::size_t>(got));
  }
}

std::string ChildProcess::readAll(std::chrono::milliseconds timeout) {
  // Each line gets the full timeout anew, and a last line without a newline gains one.
  std::string all;
  while (auto line = readLine(timeout)) all += *line + "\n";
  return all;
}

void ChildProcess::closeInput() {
  if (input_ >= 0) ::close(input_);
  // Keeps the destructor from closing the same number again, which might belong to another file by
  // then.
  input_ = -1;
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds timeout) {
  if (status_) return status_;
  pollfd entry{pidfd_, POLLIN, 0};
  // A pidfd becomes readable when the process exits, so the waitpid below does not block. The raw
  // status needs the wait macros: exit code 3 is stored as 768.
  if (::poll(&entry, 1, static_cast<int>(timeout.count())) != 1) return std::nullopt;
  int status = 0;
  if (::waitpid(pid_, &status, 0) != pid_) return std::nullopt;
  status_ = status;
  return status_;
}

bool ChildProcess::running() const {
  if (status_) return false;
  pollfd entry{pidfd_, POLLIN, 0};
  // With a timeout of zero, poll returns 0 when nothing is ready, which here means no exit yet.
  return ::poll(&entry, 1, 0) == 0;
}

}  // namespace selenar::testing
