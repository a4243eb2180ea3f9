// The forecast reports: one day's periods and rating, and a whole month, each day computed as
// its chart computes it (almanac, column scan, smoothing).

#include <benchmark/benchmark.h>

#include "astro/almanac.h"
#include "model/chart_time_base.h"
#include "forecast/month.h"

namespace {

constexpr astro::Observer kQuincy{3956, 9125, 6};
constexpr int kYear = 2027;

forecast::ChartInputs juneDay(int day) {
  const model::ChartTimeBase base = model::chartTimeBase(kYear, 5, day);
  return {astro::computeAlmanac(kQuincy, kYear, 5, day, base.chartStart).days, base.chartStart};
}

void BM_PeriodsOfOneDay(benchmark::State& state) {
  for (auto _ : state) {
    forecast::ForecastOfDay f = forecast::forecastOf(juneDay(21));
    benchmark::DoNotOptimize(f.day.rating.score);
  }
}

void BM_WholeMonth(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<forecast::MonthDay> month = forecast::forecastMonth(30, juneDay);
    benchmark::DoNotOptimize(month.data());
  }
}

BENCHMARK(BM_PeriodsOfOneDay)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_WholeMonth)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
