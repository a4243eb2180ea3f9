// One whole chart into the framebuffer: almanac, column scan, smoothing and all drawing; the
// chart picture as a PNG file's bytes; and the floor both are measured against, one copy of a
// 640x480 frame.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "../tests/chart/chart_fixtures.h"
#include "chart/chart_entry.h"
#include "display/png_file.h"
#include "pc/machine.h"

namespace {

void BM_WholeChart(benchmark::State& state, const char* adapter) {
  pc::Machine machine;  // no host: delays take no time
  pc::MachineScope scope(machine);
  for (auto _ : state) {
    gfx::Framebuffer picture =
        chart::drawChartPicture(chart_test::adamsOnJune21(), adapter, true).picture;
    benchmark::DoNotOptimize(picture.pixels.data());
  }
}

void BM_ChartPng(benchmark::State& state, const char* adapter) {
  pc::Machine machine;
  pc::MachineScope scope(machine);
  const gfx::Framebuffer picture =
      chart::drawChartPicture(chart_test::adamsOnJune21(), adapter, true).picture;
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::vector<uint8_t> png = display::encodePng(picture);
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_CopyFrame(benchmark::State& state) {
  const std::vector<uint8_t> frame(640 * 480, 7);
  std::vector<uint8_t> copy(frame.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), frame.data(), frame.size());
    benchmark::DoNotOptimize(copy.data());
    benchmark::ClobberMemory();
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
BENCHMARK_CAPTURE(BM_ChartPng, vga, "vga")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CopyFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
