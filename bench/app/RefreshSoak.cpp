// 100,000 refreshes in one process: resident memory must stay flat. Exits 1 when it grew by
// more than the allowed margin. Built with AddressSanitizer, freed memory waits in ASan's
// quarantine, so growth is only reported there; what counts in that build is LeakSanitizer's
// report at exit, which makes the exit status non-zero when anything was lost.
#include <QGuiApplication>

#include <cstdio>
#include <fstream>
#include <string>

#include "bench/app/BenchDelegate.h"

namespace {

long residentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const long refreshes = argc > 1 ? std::stol(argv[1]) : 100000;
  const long allowedGrowthKiB = 1024;
  selenar::bench::prepareEnvironment();
  QGuiApplication application(argc, argv);
  int status = 0;
  {
    selenar::bench::BenchDelegate fixture;
    // Warm up: fonts, ICU data, caches that fill once.
    for (int i = 0; i < 2000; ++i) {
      fixture.advanceClock(601.0);
      fixture.delegate().refresh();
    }
    const long before = residentKiB();
    for (long i = 0; i < refreshes; ++i) {
      fixture.advanceClock(601.0);
      fixture.delegate().refresh();
    }
    const long after = residentKiB();
    std::printf("refreshes: %ld\nresident before: %ld KiB\nresident after: %ld KiB\ngrowth: %ld KiB (allowed %ld)\n",
                refreshes, before, after, after - before, allowedGrowthKiB);
#if defined(__SANITIZE_ADDRESS__)
    std::printf("(AddressSanitizer build: growth not judged; leaks are reported at exit)\n");
#else
    if (after - before > allowedGrowthKiB) status = 1;
#endif
  }
  return status;
}
