// The floor for the command line: a process that starts, formats one date with ICU and prints
// it. Built twice, linking ICU only and linking as well the Qt modules the application links, so
// that the cost of each part of a `Selenar --print` process can be told apart.
#include <cstdio>

#include "bench/app/IcuDate.h"

int main() {
  const std::string date = selenar::bench::formattedNow();
  if (date.empty()) return 1;
  std::printf("%s\n", date.c_str());
  return 0;
}
