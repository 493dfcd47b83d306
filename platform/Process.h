#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace selenar {

// What happens to one output stream of a child process.
enum class ChildStream {
  Inherit,  // this process's own stream
  Discard,  // /dev/null
  Capture,  // read to its end while the child runs
};

// How a child process ended.
struct ProcessResult {
  bool exited = false;  // ended by exit(): `status` is the exit code; else `status` is the signal
  int status = 0;
  std::string output;   // standard output, when captured
  std::string error;    // standard error, when captured

  bool succeeded() const { return exited && status == 0; }
};

// Starts `program` (an absolute path) with `arguments` as its argument list (argv[0] is the
// program's path), no shell, standard input, environment and working folder inherited, and
// waits until it has ended. Captured streams are drained while it runs, so a talkative child
// can never block. Throws SystemError with the system's reason when it cannot be started.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         ChildStream output, ChildStream error);

}  // namespace selenar
