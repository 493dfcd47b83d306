#pragma once

#include <filesystem>
#include <string_view>

namespace selenar {

// Writes `bytes` to `file` as a command-line tool is expected to: an absent or regular file is
// replaced atomically (a temporary sibling renamed into place, so a failure never leaves half a
// file); a FIFO or a character device (/dev/stdout, /dev/null, a terminal) is written in place
// and stays what it is; anything else (a folder, a block device, a socket) is refused.
// Throws SystemError, "<reason>: <path>", when it cannot be written.
void writeOutputFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace selenar
