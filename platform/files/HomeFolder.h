#pragma once

#include <filesystem>

namespace selenar {

// The user's home folder: $HOME when it is an absolute path, else the account's entry in the
// password database; without a trailing separator. Empty when neither gives one, and then
// nothing may be written under it: a relative path would land in the working folder.
std::filesystem::path homeFolder();

}  // namespace selenar
