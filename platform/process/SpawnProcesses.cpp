/*
 * Implements the Processes port by forwarding to the free functions of Process.h; it keeps no
 * state, so time limits, killing and SystemError all come from there.
 */
#include "platform/process/SpawnProcesses.h"

#include "platform/process/Process.h"

namespace selenar {

ProcessResult SpawnProcesses::runInEventLoop(const std::filesystem::path& program,
                                             const std::vector<std::string>& arguments, ChildStream output,
                                             ChildStream error, ChildWait wait) {
  return runProcessInEventLoop(program, arguments, output, error, wait);
}

bool SpawnProcesses::exists(long long processId) { return processExists(processId); }

}  // namespace selenar
