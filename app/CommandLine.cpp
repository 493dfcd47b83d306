#include "app/CommandLine.h"

namespace selenar {

std::optional<int> runCommandLine(int argc, char**) {
  if (argc <= 1) return std::nullopt;
  return 2;
}

}  // namespace selenar
