// What one status-area refresh costs the icon: the inked region, the drawing operations, and
// drawing the whole icon into a pixmap at the sizes a status area asks for.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QTemporaryDir>

#include "moon/MoonIconRenderer.h"
#include "platform/icon/MoonIconImage.h"

namespace {

using namespace selenar;

void inkedRegion(benchmark::State& state) {
  for (auto _ : state) {
    auto path = MoonIconRenderer::inkedRegion({9, 9}, 8.0, 0.37, true, true);
    benchmark::DoNotOptimize(path);
  }
}
BENCHMARK(inkedRegion);

void drawingOperations(benchmark::State& state) {
  for (auto _ : state) {
    auto operations = MoonIconRenderer::drawingOperations(0.37, true, true, true);
    benchmark::DoNotOptimize(operations);
  }
}
BENCHMARK(drawingOperations);

// A new icon per iteration, as every refresh makes one, drawn at pixel size state.range(0).
void drawIcon(benchmark::State& state) {
  const QSize size(static_cast<int>(state.range(0)), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const QPixmap pixmap = MoonIconImage::image(0.37, true, true, true).pixmap(size, 1.0);
    benchmark::DoNotOptimize(pixmap.cacheKey());
  }
}
BENCHMARK(drawIcon)->Arg(22)->Arg(44)->Unit(benchmark::kMicrosecond);

// A refresh as a status-item host sees it: a new icon, then two reads of every size Qt's
// exporter sends (the second comes from what the first drew).
void hostReadsANewIcon(benchmark::State& state) {
  for (auto _ : state) {
    const QIcon icon = MoonIconImage::image(0.37, true, true, true);
    for (int read = 0; read < 2; ++read) {
      for (const int side : {16, 22, 24, 32, 48, 64}) {
        benchmark::DoNotOptimize(icon.pixmap(QSize(side, side), 1.0).cacheKey());
      }
    }
  }
}
BENCHMARK(hostReadsANewIcon)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
    qputenv(name, home.path().toLocal8Bit());
  }
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int appArgc = 1;
  QGuiApplication app(appArgc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
