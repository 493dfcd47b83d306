// One refresh of the real delegate: clock read, snapshot, two phase searches, the settings file,
// the login item, the appearance, every text and the icon object. Qt's offscreen platform; the
// status item keeps what it is given, as the tray would.
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "bench/app/BenchDelegate.h"

static void BM_Refresh(benchmark::State& state) {
  selenar::bench::BenchDelegate fixture;
  for (auto _ : state) {
    fixture.advanceClock(61.0);
    fixture.delegate().refresh();
  }
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
  selenar::bench::prepareEnvironment();
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
