#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

namespace selenar {

// What happens to one output stream of a child process.
enum class ChildStream {
  inherit,  // this process's own stream
  discard,  // /dev/null
  capture,  // read to its end while the child runs
};

// Why a child waited for in the event loop was ended early, if it was.
enum class ProcessStop {
  none,       // it ended by itself
  timeLimit,  // it ran past its wall-clock limit and was killed
  quitting,   // the application quit meanwhile, and the child was killed with it
};

// How a child process ended.
struct ProcessResult {
  ProcessStop stoppedBy = ProcessStop::none;
  bool exited = false;  // ended by exit(): `status` is the exit code; else `status` is the signal
  int status = 0;
  std::string output;             // standard output, when captured
  std::string error;              // standard error, when captured
  bool outputOverflowed = false;  // captured standard output passed ChildWait::maxOutputBytes: killed

  bool succeeded() const { return exited && status == 0; }
};

// What ends the wait for a child run in the event loop, besides its own end.
struct ChildWait {
  // A wall-clock limit alone, the common case.
  template <typename Rep, typename Period>
  ChildWait(std::chrono::duration<Rep, Period> limit) : limit(limit) {}  // NOLINT(google-explicit-constructor)
  ChildWait(std::chrono::milliseconds limit, std::size_t maxOutputBytes, bool untilOutputEnds)
      : limit(limit), maxOutputBytes(maxOutputBytes), untilOutputEnds(untilOutputEnds) {}

  std::chrono::milliseconds limit;                                       // killed once it runs longer
  std::size_t maxOutputBytes = std::numeric_limits<std::size_t>::max();  // killed once captured stdout is longer
  bool untilOutputEnds = false;  // the end of captured stdout ends the wait too (a child still running is killed)
};

// The child processes the installer starts and the ones it asks about.
class Processes {
 public:
  virtual ~Processes() = default;

  // Runs `program` (an absolute path, no shell) with `arguments` while the caller's event loop
  // keeps serving events. The wait ends when the child ends (what it wrote by then is kept; a
  // process it left behind holding its streams keeps nothing waiting). A child still running
  // after the limit, or when the application quits meanwhile, is killed; stoppedBy says which.
  // Throws SystemError when it cannot be started.
  virtual ProcessResult runInEventLoop(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                       ChildStream output, ChildStream error, ChildWait wait) = 0;
  // True when a process with this id exists (it may belong to another user).
  virtual bool exists(long long processId) = 0;
};

}  // namespace selenar
