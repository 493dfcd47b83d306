#pragma once

#include "app/CommandLine.h"

namespace selenar {

// --icon: the status icon drawn into a PNG file, or to standard output for "-".
int writeIconCommand(const CommandLineOptions& options, const Clock& clock);

}  // namespace selenar
