#include "update/ToolRunner.h"

#include "platform/Process.h"
#include "update/UpdateError.h"

namespace selenar {

void run(const std::filesystem::path& tool, const std::vector<std::string>& arguments, const std::string& failure) {
  // Nothing the tool prints is shown to anyone, so it never needs a pipe that could fill up.
  const auto result = runProcess(tool, arguments, ChildStream::Discard, ChildStream::Discard);
  if (!result.succeeded()) throw UpdateError(failure);
}

}  // namespace selenar
