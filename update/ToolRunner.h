#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/ports/Processes.h"

namespace selenar {

// How long one tool of the install may run: unpacking and checking a capped archive takes
// seconds; a tool still busy after this is stuck or being fooled.
inline constexpr std::chrono::milliseconds defaultToolLimit = std::chrono::minutes(2);

// Runs a system tool with its argument list (no shell) while the event loop keeps serving
// events. Throws InstallInterrupted when the application quit meanwhile (the tool is killed
// with it), UpdateError(failure + why) when it ran past `limit`, and SystemError when it could
// not be started; otherwise returns how it ended.
ProcessResult runTool(Processes& processes, const std::filesystem::path& tool,
                      const std::vector<std::string>& arguments, ChildStream output, ChildStream error,
                      const std::string& failure, std::chrono::milliseconds limit = defaultToolLimit);

// runTool with its output going nowhere. Returns when it ended with status 0; throws
// UpdateError(failure) when it ended otherwise (a non-zero status or a signal).
void run(Processes& processes, const std::filesystem::path& tool, const std::vector<std::string>& arguments,
         const std::string& failure, std::chrono::milliseconds limit = defaultToolLimit);

// run, but a tool that ended otherwise than with status 0 throws UpdateError(failure) followed
// by the first line the tool wrote to its standard error, in parentheses after two line breaks:
// its own words for what went wrong, with the system's reason ("No space left on device").
void runSayingWhy(Processes& processes, const std::filesystem::path& tool, const std::vector<std::string>& arguments,
                  const std::string& failure, std::chrono::milliseconds limit = defaultToolLimit);

}  // namespace selenar
