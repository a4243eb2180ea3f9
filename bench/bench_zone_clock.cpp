// The clock of the headless commands: the local time of an instant through the zone clock's
// table of offsets, against the C library's localtime (with the tzset and getenv it needs each
// time, as the process's clock reads it), and a whole month of periods on each clock.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <vector>

#include "astro/almanac.h"
#include "chart/almanac_clock.h"
#include "forecast/month.h"
#include "model/chart_time_base.h"
#include "pc/clock.h"
#include "pc/zone_clock.h"

namespace {

constexpr astro::Observer kQuincy{3956, 9125, 360};
constexpr int kYear = 2027;
constexpr std::time_t kJune2027 = 1811808000;  // 2027-06-01 00:00 UTC

void useChicagoTime() {
  setenv("TZ", "America/Chicago", 1);
  tzset();
}

// 640 columns of six minutes, as one chart reads them.
void BM_LocalTimeOfAColumn_CLibrary(benchmark::State& state) {
  useChicagoTime();
  std::time_t t = kJune2027;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pc::localTime(t).tm_hour);
    t += 360;
  }
}

void BM_LocalTimeOfAColumn_ZoneClock(benchmark::State& state) {
  const pc::ZoneClock clock = *pc::ZoneClock::load("America/Chicago");
  std::time_t t = kJune2027;
  for (auto _ : state) {
    benchmark::DoNotOptimize(clock.tmAt(t).tm_hour);
    t += 360;
  }
}

void BM_LoadZone(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(pc::ZoneClock::load("America/Chicago"));
}

BENCHMARK(BM_LocalTimeOfAColumn_CLibrary);
BENCHMARK(BM_LocalTimeOfAColumn_ZoneClock);
BENCHMARK(BM_LoadZone)->Unit(benchmark::kMicrosecond);

}  // namespace
