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
// signals, timers stay alive). A child still running after `limit`, or when the application is
// told to quit meanwhile (QCoreApplication::exit ends every running event loop), is killed and
// reaped; stoppedBy says which. Needs a QCoreApplication on the calling thread.
ProcessResult runProcessInEventLoop(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                    ChildStream output, ChildStream error, std::chrono::milliseconds limit);

}  // namespace selenar
