#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ports/Processes.h"

namespace selenar {

// True when a process with this id exists (it may belong to another user).
bool processExists(long long processId);

// Starts `program` (an absolute path) with `arguments` as its argument list (argv[0] is the
// program's path), no shell, standard input, environment and working folder inherited, and
// waits until it has ended. Captured streams are drained while it runs, so a talkative child
// can never block. Throws SystemError with the system's reason when it cannot be started.
ProcessResult runProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                         ChildStream output, ChildStream error);

// The same, but the caller's event loop keeps serving events while the child runs (menus,
// signals, timers stay alive), and the wait ends when the child ends: what it wrote until then is
// read, and a process it started that still holds its streams keeps nothing waiting. A child
// still running after the limit, or when the application is told to quit meanwhile
// (QCoreApplication::exit ends every running event loop), is killed and reaped; stoppedBy says
// which. So is one whose captured output passes the wait's cap (outputOverflowed), or, when the
// wait says so, one that closed its captured output and runs on. Needs a QCoreApplication on the
// calling thread.
ProcessResult runProcessInEventLoop(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    ChildStream output, ChildStream error, ChildWait wait);

}  // namespace selenar
