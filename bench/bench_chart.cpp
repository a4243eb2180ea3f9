// One whole chart into the framebuffer: almanac, column scan, smoothing and all drawing.

#include <benchmark/benchmark.h>

#include "../tests/chart/chart_fixtures.h"
#include "chart/chart_entry.h"
#include "pc/machine.h"

namespace {

void BM_WholeChart(benchmark::State& state, const char* adapter) {
  chart_test::selectAdamsOnJune21();
  pc::Machine machine;  // no host: delays take no time
  pc::MachineScope scope(machine);
  for (auto _ : state) {
    gfx::Framebuffer picture = chart::drawChartPicture(adapter, true);
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}

BENCHMARK_CAPTURE(BM_WholeChart, vga, "vga")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK_CAPTURE(BM_WholeChart, cga, "cga")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
