/*
 * Finds the running executable's folder through /proc and replaces the process by the program
 * there; a failed step returns to the caller.
 */
#include "app/cli/ForwardToSelenar.h"

#include <unistd.h>

#include <climits>
#include <string>

namespace selenar {

void forwardToSelenar(char** argv) {
  char self[PATH_MAX];
  // readlink adds no terminating null, so the string takes its length.
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return;
  std::string program(self, static_cast<std::size_t>(length));
  const auto slash = program.rfind('/');
  if (slash == std::string::npos) return;
  program.resize(slash + 1);
  program += "Selenar";
  ::execv(program.c_str(), argv);
}

}  // namespace selenar
