// One whole chart into the framebuffer: almanac, column scan, smoothing and all drawing.

#include <benchmark/benchmark.h>

#include "chart/chart_entry.h"
#include "pc/machine.h"
#include "shell/app_state.h"

namespace {

void setUpPlace() {
  shell::AppState& app = shell::appState();
  app.placeName = "Adams";
  app.latitude = 3952;
  app.longitude = 9112;
  app.timeZone = 6;
  app.month = 5;
  app.day = 21;
}

void BM_WholeChart(benchmark::State& state, const char* adapter) {
  setUpPlace();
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
