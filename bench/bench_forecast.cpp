// The forecast reports: one day's solunar table and rating, and a whole month, whose days share
// one hourly track of the sun and moon (a month is to stay within 5 ms).

#include <benchmark/benchmark.h>

#include "forecast/month.h"
#include "model/chart_time_base.h"

namespace {

constexpr astro::Observer kQuincy{3956, 9125, 360};
constexpr int kYear = 2027;

const pc::ZoneClock& chicago() {
  static const pc::ZoneClock clock = *pc::ZoneClock::load("America/Chicago");
  return clock;
}

void BM_SolunarDay(benchmark::State& state) {
  for (auto _ : state) {
    forecast::RatedDay day = forecast::rateDayAt(kQuincy, chicago(), kYear, 6, 21);
    benchmark::DoNotOptimize(day.rating.score);
  }
}

void BM_SolunarMonth(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<forecast::MonthDay> month = forecast::forecastMonth(kQuincy, chicago(), kYear, 6);
    benchmark::DoNotOptimize(month.data());
  }
}

BENCHMARK(BM_SolunarDay)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SolunarMonth)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
