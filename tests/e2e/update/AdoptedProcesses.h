#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

namespace selenar::e2e {

// A program that an update relaunches is started by a detached shell of the old copy, which
// then exits: nothing of the test is its parent. Made a subreaper, the test process adopts
// such orphans, so it can wait for them, and their ids cannot be reused before it has.
void adoptOrphans();

// The program a process runs (/proc/PID/exe); empty when it is gone.
std::filesystem::path programOf(pid_t pid);

// Adopted processes whose program or command line names something inside `folder`.
std::vector<pid_t> adoptedProcessesWithin(const std::filesystem::path& folder);

// Asks an adopted process to quit with SIGTERM and waits for it; after `deadline` it is killed.
// The result is its exit code when it exited by itself within the deadline.
std::optional<int> endAdopted(pid_t pid, std::chrono::milliseconds deadline);

}  // namespace selenar::e2e
