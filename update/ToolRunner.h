#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace selenar {

// Runs a system tool with its argument list (no shell) and waits for it. Its output goes
// nowhere. Returns when it ended with status 0; throws UpdateError(failure) when it ended
// otherwise (a non-zero status or a signal), and SystemError when it could not be started.
void run(const std::filesystem::path& tool, const std::vector<std::string>& arguments, const std::string& failure);

}  // namespace selenar
