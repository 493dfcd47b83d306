#pragma once

#include <filesystem>

namespace selenar {

// selenar-ui beside the running executable (Contents/Linux in a bundle, the build folder
// otherwise): the program that shows Selenar's windows.
std::filesystem::path uiProgramBesideExecutable();

}  // namespace selenar
