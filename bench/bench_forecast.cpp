// The forecast reports: one day's solunar table and rating, and a whole month of them, on the
// place's own clock.

#include <benchmark/benchmark.h>

#include "forecast/month.h"
#include "pc/zone_clock.h"

namespace {

constexpr astro::Observer kQuincy{3956, 9125, 6};
constexpr int kYear = 2027;

const pc::ZoneClock& chicago() {
  static const pc::ZoneClock clock = *pc::ZoneClock::load("America/Chicago");
  return clock;
}

void BM_PeriodsOfOneDay(benchmark::State& state) {
  for (auto _ : state) {
    const forecast::RatedDay day = forecast::rateDayAt(kQuincy, chicago(), kYear, 6, 21);
    benchmark::DoNotOptimize(day.rating.score);
  }
}

void BM_WholeMonth(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<forecast::MonthDay> month = forecast::forecastMonth(kQuincy, chicago(), kYear, 6);
    benchmark::DoNotOptimize(month.data());
  }
}

BENCHMARK(BM_PeriodsOfOneDay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
