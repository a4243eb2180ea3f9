// One almanac: four days of sun and moon rise and set, illumination and nearness at the
// reference place (39 deg 52 min N, 91 deg 12 min W, zone 6), as one chart computes it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "astro/almanac.h"
#include "astro/trig.h"
#include "model/chart_time_base.h"
#include "state/calendar.h"
#include "state/forecast_year.h"

namespace {

constexpr astro::Observer kReferencePlace{3952, 9112, 6};
constexpr int kYear = state::FORECAST_YEAR;

void useChicagoTime() {
  setenv("TZ", "America/Chicago", 1);
  tzset();
}

void BM_ComputeAlmanac(benchmark::State& bench) {
  useChicagoTime();
  const std::time_t chartStart = model::chartTimeBase(kYear, 5, 21).chartStart;
  astro::resetTrigCallCount();
  for (auto _ : bench) {
    const astro::Almanac almanac = astro::computeAlmanac(kReferencePlace, kYear, 5, 21, chartStart);
    benchmark::DoNotOptimize(almanac.days.data());
  }
  bench.counters["trig_calls"] = benchmark::Counter(static_cast<double>(astro::trigCallCount()),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputeAlmanac)->Unit(benchmark::kMicrosecond);

// A whole year of charts, one per day, so that no date's cache state is favoured.
void BM_ComputeAlmanacEveryDayOfTheYear(benchmark::State& bench) {
  useChicagoTime();
  for (auto _ : bench) {
    for (int month = 0; month < 12; ++month) {
      for (int day = 1; day <= state::monthLength(kYear, month); ++day) {
        const astro::Almanac almanac = astro::computeAlmanac(
            kReferencePlace, kYear, month, day, model::chartTimeBase(kYear, month, day).chartStart);
        benchmark::DoNotOptimize(almanac.days.data());
      }
    }
  }
}
BENCHMARK(BM_ComputeAlmanacEveryDayOfTheYear)->Unit(benchmark::kMillisecond);

}  // namespace
