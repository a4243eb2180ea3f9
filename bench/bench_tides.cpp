// A year of high and low waters at one station: the work behind a year's tide calendar.

#include <benchmark/benchmark.h>

#include "tides/prediction.h"
#include "tides/stations.h"

namespace {

void BM_YearOfHighsAndLows(benchmark::State& state) {
  const tides::Harmonics seattle = tides::harmonicsOf(*tides::findStation("noaa/9447130"));
  const tides::UnixSeconds start = 1767225600;  // 2026-01-01 00:00 UTC
  for (auto _ : state) {
    auto waters = tides::extremesBetween(seattle, start, start + 365 * 86400);
    benchmark::DoNotOptimize(waters);
  }
}
BENCHMARK(BM_YearOfHighsAndLows)->Unit(benchmark::kMillisecond);

}  // namespace
