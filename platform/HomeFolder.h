#pragma once

#include <filesystem>

namespace selenar {

// The user's home folder as the system reports it ($HOME, else the account's entry), without
// a trailing separator.
std::filesystem::path homeFolder();

}  // namespace selenar
