// Costs of the lunar model and of composing one refresh. Besides the timings, the
// nextPhaseTime benchmark reports how many times the search evaluates the series and how many
// heap allocations it makes, and fails when that exceeds 17 evaluations or any allocation.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include <unicode/timezone.h>

#include "moon/PhaseSearch.h"
#include "moon/RefreshTexts.h"
#include "moon/SelenarCalculator.h"

namespace {

// Every heap allocation of the program counts, so a benchmark can see whether its body made any.
std::atomic<long long> allocations{0};

}  // namespace

// These replace the global allocation functions on top of malloc and free; GCC cannot tell the
// replacement from the built-in pairing and would warn at every delete.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace selenar;

// Instants spread over a century, so no benchmark measures one lucky input.
double instant(std::int64_t i) { return 1.0e9 + static_cast<double>(i % 4096) * 789'012.3; }

void BM_Elongation(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SelenarCalculator::elongation(instant(i++)));
}
BENCHMARK(BM_Elongation);

void BM_NextPhaseTime(benchmark::State& state) {
  const double target = static_cast<double>(state.range(0));
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SelenarCalculator::nextPhaseTime(target, instant(i++)));

  // The same search with a counting series, over every instant the timing loop used.
  long long evaluations = 0;
  long long worst = 0;
  const long long allocationsBefore = allocations.load();
  const std::int64_t calls = std::min<std::int64_t>(i, 4096);
  for (std::int64_t k = 0; k < calls; ++k) {
    long long thisCall = 0;
    const double found = PhaseSearch::nextPhaseTime(target, instant(k), [&](double t) {
      ++thisCall;
      return SelenarCalculator::elongation(t);
    });
    benchmark::DoNotOptimize(found);
    evaluations += thisCall;
    worst = std::max(worst, thisCall);
  }
  const long long allocated = allocations.load() - allocationsBefore;
  state.counters["evaluations_per_call"] = static_cast<double>(evaluations) / static_cast<double>(calls);
  state.counters["evaluations_max"] = static_cast<double>(worst);
  state.counters["allocations"] = static_cast<double>(allocated);
  if (worst > 17 || allocated != 0) state.SkipWithError("nextPhaseTime exceeded 17 evaluations or allocated");
}
BENCHMARK(BM_NextPhaseTime)->Arg(0)->Arg(180);

// Allocations of the real nextPhaseTime inside the timed loop itself.
void BM_NextPhaseTimeAllocations(benchmark::State& state) {
  std::int64_t i = 0;
  const long long before = allocations.load();
  for (auto _ : state) benchmark::DoNotOptimize(SelenarCalculator::nextPhaseTime(0.0, instant(i++)));
  const long long allocated = allocations.load() - before;
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated != 0) state.SkipWithError("nextPhaseTime allocated");
}
BENCHMARK(BM_NextPhaseTimeAllocations);

void BM_Snapshot(benchmark::State& state) {
  std::int64_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(SelenarCalculator::snapshot(fromUnixTime(instant(i++))));
}
BENCHMARK(BM_Snapshot);

// One refresh's texts, with and without an event title (which adds a calendar and a formatter).
void BM_ComposeRefreshTexts(benchmark::State& state) {
  const icu::Locale locale("en_US");
  const std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("Europe/Berlin"));
  const bool withEvent = state.range(0) != 0;
  // Five hours before a full moon, or a week away from any event.
  const double now = withEvent ? 1701076246 - 5 * 3600.0 : 1700000000;
  for (auto _ : state) {
    benchmark::DoNotOptimize(composeRefreshTexts(fromUnixTime(now), HighlightSettings{}, locale, *zone));
  }
  state.SetLabel(withEvent ? "event highlighted" : "no event");
}
BENCHMARK(BM_ComposeRefreshTexts)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
