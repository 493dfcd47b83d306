// What the desktop integration costs where it runs often or blocks the launch: the login-item
// status (read on every refresh) and the launch step with no other copy (two bus round trips).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QTemporaryDir>

#include <fstream>

#include "platform/ports/LoginItem.h"
#include "platform/session/RunningCopies.h"
#include "platform/session/XdgAutostartLoginItem.h"
#include "tests/support/PrivateBus.h"

namespace {

void loginItemStatus(benchmark::State& state) {
  QTemporaryDir temp;
  const std::filesystem::path root = temp.path().toStdString();
  const auto executable = root / "My Apps" / "Selenar.app" / "Contents" / "Linux" / "Selenar";
  std::filesystem::create_directories(executable.parent_path());
  std::ofstream(executable) << "#!/bin/sh\n";
  selenar::XdgAutostartLoginItem item(root / "autostart", "org.selenar.Selenar", executable);
  if (state.range(0) == 1) item.registerItem();
  for (auto _ : state) benchmark::DoNotOptimize(item.status());
}
BENCHMARK(loginItemStatus)->Arg(0)->Arg(1)->ArgName("registered");

void launchStepWithNoOtherCopy(benchmark::State& state) {
  selenar::testing::PrivateBus daemon;
  auto bus = QDBusConnection::connectToBus(QString::fromStdString(daemon.address()), "bench");
  selenar::RunningCopies copies(bus, "org.selenar.Bench.Instance", "org.selenar.Bench");
  copies.claim();
  for (auto _ : state) benchmark::DoNotOptimize(copies.endOlderCopies());
  QDBusConnection::disconnectFromBus("bench");
}
BENCHMARK(launchStepWithNoOtherCopy)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
