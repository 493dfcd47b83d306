#pragma once

namespace selenar {

// Runs the status-area application until it quits; returns the process's exit status.
int runStatusAreaApp(int argc, char** argv);

}  // namespace selenar
