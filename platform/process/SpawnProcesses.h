#pragma once

#include "platform/ports/Processes.h"

namespace selenar {

// Child processes started with posix_spawn (runProcessInEventLoop) and the kernel's process table.
class SpawnProcesses : public Processes {
 public:
  ProcessResult runInEventLoop(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                               ChildStream output, ChildStream error, ChildWait wait) override;
  bool exists(long long processId) override;
};

}  // namespace selenar
