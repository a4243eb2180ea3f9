// Encoding one 640x480 chart-like frame for the terminal: time, and bytes sent.

#include <benchmark/benchmark.h>

#include "display/frame_view.h"
#include "gfx/graphics.h"

namespace {

gfx::Framebuffer frame() {
  gfx::resetLibrary();
  gfx::registerDriver(gfx::Driver::EgaVga);
  gfx::registerFont(gfx::kTriplexFont);
  gfx::setAdapterOverride("vga");
  gfx::startGraphics();
  gfx::setColor(15);
  gfx::rectangle(0, 10, 639, 479);
  gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, 4);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(320, 16, "Finnowcast");
  gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 1);
  gfx::setColor(14);
  gfx::line(1, 79, 638, 79);
  for (int x = 1; x < 639; ++x) {
    gfx::setColor(x % 3 == 0 ? 14 : 12);
    gfx::line(x, 446, x, 449);
    gfx::setColor(15);
    gfx::line(x, 439 - (x * 7 % 300), x + 1, 439 - ((x + 1) * 7 % 300));
  }
  gfx::setColor(13);
  gfx::outTextXY(320, 468, "Moon is 42% illuminated   \xB3   Moon is 51% illuminated");
  gfx::Framebuffer fb = *gfx::activeFramebuffer();
  gfx::resetLibrary();
  return fb;
}

void encode(benchmark::State& state, display::Protocol protocol) {
  const gfx::Framebuffer fb = frame();
  auto view = display::makeFrameView(protocol);
  // 80 x 31 cells of 8 x 16 pixels: the image is shown at 640 x 480.
  const display::TerminalSize size{80, 31, 8, 16};
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = view->show(fb, size, "12:34");
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Sixel640x480(benchmark::State& state) {
  encode(state, display::Protocol::Sixel);
}
void BM_Kitty640x480(benchmark::State& state) {
  encode(state, display::Protocol::Kitty);
}
void BM_Blocks80x25(benchmark::State& state) {
  const gfx::Framebuffer fb = frame();
  auto view = display::makeFrameView(display::Protocol::Text);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = view->show(fb, {80, 25, 0, 0}, "12:34");
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK(BM_Sixel640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Kitty640x480)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Blocks80x25)->Unit(benchmark::kMillisecond);
