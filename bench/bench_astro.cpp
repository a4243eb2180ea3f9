// One almanac: four days of sun and moon rise and set, illumination and nearness at the
// reference place (39 deg 52 min N, 91 deg 12 min W, zone 6), as one chart computes it.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

#include "astro/almanac.h"
#include "astro/chart_time_base.h"
#include "astro/trig.h"
#include "shell/app_state.h"

namespace {

void setReferencePlace(int month, int day) {
  setenv("TZ", "America/Chicago", 1);
  tzset();
  shell::AppState& s = shell::appState();
  s.latitude = 3952;
  s.longitude = 9112;
  s.timeZone = 6;
  s.month = static_cast<int16_t>(month);
  s.day = static_cast<int16_t>(day);
}

void BM_ComputeAlmanac(benchmark::State& state) {
  setReferencePlace(5, 21);
  const std::time_t chartStart = astro::chartTimeBase(5, 21).chartStart;
  astro::resetTrigCallCount();
  for (auto _ : state) {
    astro::computeAlmanac(chartStart);
    benchmark::DoNotOptimize(astro::dayEvents().data());
  }
  state.counters["trig_calls"] = benchmark::Counter(static_cast<double>(astro::trigCallCount()),
                                                    benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ComputeAlmanac)->Unit(benchmark::kMicrosecond);

// A whole year of charts, one per day, so that no date's cache state is favoured.
void BM_ComputeAlmanacEveryDayOfTheYear(benchmark::State& state) {
  setReferencePlace(0, 1);
  for (auto _ : state) {
    for (int month = 0; month < 12; ++month) {
      for (int day = 1; day <= shell::appState().daysInMonth[static_cast<std::size_t>(month)];
           ++day) {
        shell::appState().month = static_cast<int16_t>(month);
        shell::appState().day = static_cast<int16_t>(day);
        astro::computeAlmanac(astro::chartTimeBase(month, day).chartStart);
        benchmark::DoNotOptimize(astro::dayEvents().data());
      }
    }
  }
}
BENCHMARK(BM_ComputeAlmanacEveryDayOfTheYear)->Unit(benchmark::kMillisecond);

}  // namespace
