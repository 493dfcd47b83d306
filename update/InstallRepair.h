#pragma once

#include <QtGlobal>

#include <filesystem>
#include <functional>

#include "platform/ports/Files.h"
#include "platform/ports/Processes.h"

namespace selenar {

// Cleans up after an install that was interrupted (a crash, a power cut, SIGKILL) beside the
// installed bundle at `installed`: the hidden copies an install makes there (every purpose of
// stagingPurposes, ".<name>.incoming-<pid>" and the like, also nested as a move across file
// systems makes them: "..<name>.incoming-<pid>.moving-<pid>") are removed, except those of a
// process that is still running other than `ownProcessId`. If `installed` itself is missing,
// the first hidden copy that is a complete bundle `verifies` accepts is put back there first,
// the one that was installed before it the update being preferred. Never throws: what cannot be
// removed stays for the next launch.
void repairInterruptedInstall(Files& files, Processes& processes, const std::filesystem::path& installed,
                              const std::function<bool(const std::filesystem::path&)>& verifies, qint64 ownProcessId);

// Removes the working folders ("Selenar-update-<pid>") that installs of processes no longer
// running left in `temporaryFolder` (a killed install cannot remove its own). One that holds
// only Selenar-old.app is what a finished install keeps for the user, and stays. Never throws.
void removeStaleWorkingFolders(Files& files, Processes& processes, const std::filesystem::path& temporaryFolder,
                               qint64 ownProcessId);

}  // namespace selenar
