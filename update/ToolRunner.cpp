/*
 * Runs the install's external tools and turns the ways they can be stopped into exceptions.
 * runTool leaves the exit status to its caller, while run builds on it and insists on success.
 */
#include "update/ToolRunner.h"

#include "update/UpdateError.h"

namespace selenar {

ProcessResult runTool(Processes& processes, const std::filesystem::path& tool,
                      const std::vector<std::string>& arguments, ChildStream output, ChildStream error,
                      const std::string& failure, std::chrono::milliseconds limit) {
  ProcessResult result = processes.runInEventLoop(tool, arguments, output, error, limit);
  switch (result.stoppedBy) {
    case ProcessStop::quitting:
      throw InstallInterrupted();
    case ProcessStop::timeLimit:
      // The limit is cut to whole seconds: the default two minutes reads as "120 seconds", and
      // 1500 ms would read as "1 seconds".
      throw UpdateError(failure + " It did not finish within " +
                        std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " seconds.");
    case ProcessStop::none:
      break;
  }
  // The status is not judged here, because verify needs the output even of a run that failed.
  return result;
}

void run(Processes& processes, const std::filesystem::path& tool, const std::vector<std::string>& arguments,
         const std::string& failure, std::chrono::milliseconds limit) {
  // Nothing the tool prints is shown to anyone, so it never needs a pipe that could fill up.
  const auto result = runTool(processes, tool, arguments, ChildStream::discard, ChildStream::discard, failure, limit);
  if (!result.succeeded()) throw UpdateError(failure);
}

}  // namespace selenar
