/*
 * Finds selenar-ui through the /proc/self/exe link; if the link cannot be read, the bare relative
 * name is returned.
 */
#include "platform/process/HelperPrograms.h"

#include <system_error>

namespace selenar {

std::filesystem::path uiProgramBesideExecutable() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  return (error ? std::filesystem::path() : self.parent_path()) / "selenar-ui";
}

}  // namespace selenar
