#include "update/ToolRunner.h"

#include <QCoreApplication>

#include "update/UpdateError.h"

namespace selenar {

ProcessResult runTool(Processes& processes, const std::filesystem::path& tool,
                      const std::vector<std::string>& arguments, ChildStream output, ChildStream error,
                      const std::string& failure, std::chrono::milliseconds limit) {
  ProcessResult result = processes.runInEventLoop(tool, arguments, output, error, limit);
  switch (result.stoppedBy) {
    case ProcessStop::quitting: throw InstallInterrupted();
    case ProcessStop::timeLimit: {
      const auto seconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(limit).count());
      //: %1 is the sentence that says what failed ("The update archive could not be unpacked."), %n the limit.
      const QString late = QCoreApplication::translate("Update", "%1 It did not finish within %n seconds.", nullptr,
                                                       seconds);
      throw UpdateError(late.arg(QString::fromStdString(failure)).toStdString());
    }
    case ProcessStop::none: break;
  }
  return result;
}

void run(Processes& processes, const std::filesystem::path& tool, const std::vector<std::string>& arguments,
         const std::string& failure, std::chrono::milliseconds limit) {
  // Nothing the tool prints is shown to anyone, so it never needs a pipe that could fill up.
  const auto result = runTool(processes, tool, arguments, ChildStream::discard, ChildStream::discard, failure, limit);
  if (!result.succeeded()) throw UpdateError(failure);
}

void runSayingWhy(Processes& processes, const std::filesystem::path& tool, const std::vector<std::string>& arguments,
                  const std::string& failure, std::chrono::milliseconds limit) {
  const auto result = runTool(processes, tool, arguments, ChildStream::discard, ChildStream::capture, failure, limit);
  if (result.succeeded()) return;
  // The first line names the first thing that failed; later ones only sum up.
  constexpr std::size_t longestReason = 400;
  std::string why = result.error.substr(0, result.error.find('\n'));
  if (why.size() > longestReason) why = QString::fromStdString(why).left(longestReason).toStdString() + "\u2026";
  if (why.empty()) throw UpdateError(failure);
  throw UpdateError(failure + "\n\n(" + why + ")");
}

}  // namespace selenar
