/*
 * Connects the Processes interface to the free functions of Process.h. It keeps no state between
 * calls, and a SystemError from a child that cannot start passes straight through to the caller.
 */
#include "platform/process/SpawnProcesses.h"

#include "platform/process/Process.h"

namespace selenar {

ProcessResult SpawnProcesses::runInEventLoop(const std::filesystem::path& program,
                                             const std::vector<std::string>& arguments, ChildStream output,
                                             ChildStream error, std::chrono::milliseconds limit) {
  return runProcessInEventLoop(program, arguments, output, error, limit);
}

bool SpawnProcesses::exists(long long processId) { return processExists(processId); }

}  // namespace selenar
