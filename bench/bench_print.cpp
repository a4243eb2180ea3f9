// Printing one 640x480 screen, turned and 8 inches long as the chart prints it: a 24-pin
// printer (180 dpi, 60 bands of 1080 columns) and a page printer (150 dpi, 1200 rows). The
// output goes to a date file in a scratch directory; the counters give the bytes printed.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "gfx/framebuffer.h"
#include "pc/port_device.h"
#include "print/printer_descriptions.h"
#include "print/raster_engine.h"

namespace {

gfx::Framebuffer screen() {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(gfx::Adapter::Vga);
  // A chart-like mix: a frame, text-sized blocks, a curve.
  for (int y = 0; y < fb.height; ++y)
    for (int x = 0; x < fb.width; ++x) {
      uint8_t c = 0;
      if (x == 0 || y == 0 || x == fb.width - 1 || y == fb.height - 1) c = 15;
      if ((x / 8 + y / 14) % 5 == 0 && y < 60) c = 14;
      if (y == 300 + static_cast<int>(80.0 * ((x % 160) - 80) / 80.0)) c = 12;
      if (y > 400 && (x / 40) % 2 == 0) c = 3;
      fb.pixels[static_cast<std::size_t>(y * fb.width + x)] = c;
    }
  return fb;
}

void printModel(benchmark::State& state, int model) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("fc_bench_print_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  const gfx::Framebuffer fb = screen();
  print::RasterEngine engine;
  for (auto _ : state) {
    engine.loadDescription(print::printerDescriptions[static_cast<std::size_t>(model)].identifier,
                           "F0316.DAT");
    engine.setOptions(print::kNoEffect | print::kSendPageEnd | print::kSendFinalReset);
    engine.setInkMap(print::kChartInkMap);
    benchmark::DoNotOptimize(engine.printScreen(fb, {0, 0, 639, 479, 800, 0, 100, 100}));
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size("F0316.DAT"));
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

// The floor of a print: the same bytes as the model's print, written to the same file in the
// engine's blocks of 1024 bytes, opened and closed as a print does.
void writeSameBytes(benchmark::State& state, int model) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("fc_bench_write_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto previous = std::filesystem::current_path();
  std::filesystem::current_path(dir);
  print::RasterEngine engine;
  engine.loadDescription(print::printerDescriptions[static_cast<std::size_t>(model)].identifier,
                         "F0316.DAT");
  engine.setOptions(print::kNoEffect | print::kSendPageEnd | print::kSendFinalReset);
  engine.setInkMap(print::kChartInkMap);
  engine.printScreen(screen(), {0, 0, 639, 479, 800, 0, 100, 100});
  std::vector<uint8_t> bytes(std::filesystem::file_size("F0316.DAT"));
  {
    std::ifstream in("F0316.DAT", std::ios::binary);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  for (auto _ : state) {
    std::optional<pc::PortDevice> port = pc::PortDevice::open("F0316.DAT");
    for (std::size_t at = 0; at < bytes.size(); at += 1024)
      port->write(bytes.data() + at, std::min<std::size_t>(1024, bytes.size() - at));
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  std::filesystem::current_path(previous);
  std::filesystem::remove_all(dir);
}

void BM_WriteSameBytes24Pin(benchmark::State& state) {
  writeSameBytes(state, 45);
}
void BM_WriteSameBytesLaser(benchmark::State& state) {
  writeSameBytes(state, 56);
}

void BM_Print24Pin(benchmark::State& state) {
  printModel(state, 45);
}
void BM_PrintLaser(benchmark::State& state) {
  printModel(state, 56);
}

BENCHMARK(BM_WriteSameBytes24Pin)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_Print24Pin)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_WriteSameBytesLaser)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_PrintLaser)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
