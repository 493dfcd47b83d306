#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace selenar::testing {

// A child process with its standard input and output on pipes, reaped and (if still running)
// killed when the object goes.
class ChildProcess {
 public:
  // Starts argv[0] (a path) with the current environment plus `environment`.
  explicit ChildProcess(const std::vector<std::string>& argv,
                        const std::map<std::string, std::string>& environment = {});
  // Starts the process with exactly this pid (clone3 with set_tid; needs CAP_SYS_ADMIN). nullopt
  // when the kernel refuses.
  static std::optional<ChildProcess> startWithPid(pid_t pid, const std::vector<std::string>& argv);
  ChildProcess(ChildProcess&& other) noexcept;
  ChildProcess& operator=(ChildProcess&&) = delete;
  ~ChildProcess();

  pid_t pid() const { return pid_; }
  // The next line of output (without its newline); nullopt at end of output or after `timeout`.
  std::optional<std::string> readLine(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // Everything the process writes until it closes its output (or `timeout`).
  std::string readAll(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  void closeInput();
  // Waits for the exit and returns the raw wait status; nullopt after `timeout`.
  std::optional<int> wait(std::chrono::milliseconds timeout = std::chrono::seconds(10));
  // True while the process has not exited (a zombie counts as exited).
  bool running() const;

 private:
  ChildProcess() = default;
  pid_t pid_ = -1;
  int pidfd_ = -1;
  int input_ = -1;
  int output_ = -1;
  std::string buffer_;
  std::optional<int> status_;
};

}  // namespace selenar::testing
