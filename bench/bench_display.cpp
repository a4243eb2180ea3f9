// Showing a 640x480 chart-like screen on the terminal: one whole frame, and one cursor step of
// the chart (the exclusive-or cursor line moved by a column, the read-out rewritten), in time
// and bytes sent.

#include <benchmark/benchmark.h>

#include <string>

#include "../tests/chart/chart_fixtures.h"
#include "chart/chart_entry.h"
#include "display/frame_view.h"
#include "gfx/graphics.h"
#include "pc/machine.h"

namespace {

// A screen like the chart's, drawn by the graphics library, which stays active so that the
// cursor steps can draw on it.
void drawFrame() {
  gfx::resetLibrary();
  gfx::registerDriver(gfx::Driver::EgaVga);
  gfx::registerFont(gfx::kTriplexFont);
  gfx::setAdapterOverride("vga");
  gfx::startGraphics();
  gfx::setColor(15);
  gfx::rectangle(0, 10, 639, 479);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(320, 0, "Chart of Adams Predictions { 1994 }");
  gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, 4);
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
  gfx::setColor(10);
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  const char* species[] = {"Striped Bass",    "Trout",   "Walleye", "Crappie",
                           "Largemouth Bass", "Catfish", "Sunfish", "White Bass"};
  for (int r = 0; r < 8; ++r) gfx::outTextXY(516, 104 + 12 * r, species[r]);
  gfx::setColor(13);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(320, 468, "Moon is 42% illuminated   \xB3   Moon is 51% illuminated");
}

// The cursor at column x of the chart: the line at the old column drawn again (erasing it),
// the line at the new one, the read-out box cleared and the new time written.
void cursorStep(int from, int to) {
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setColor(15);
  gfx::line(from, 439, from, 79);
  gfx::line(to, 439, to, 79);
  gfx::setWriteMode(gfx::kCopyWrite);
  gfx::setFillStyle(gfx::kEmptyFill, 0);
  gfx::bar(573, 18, 637, 25);
  const std::string time = std::to_string(to / 10 % 24) + ":" + std::to_string(to % 6) + "6";
  gfx::outTextXY(605, 18, time);
}

// 80 x 31 cells of 8 x 16 pixels: images are shown at 640 x 480; the text-cell chart fills a
// terminal of 80 x 25.
display::TerminalSize sizeFor(display::Protocol protocol) {
  if (protocol == display::Protocol::Text) return {80, 25, 8, 16, display::ColorDepth::Palette256};
  return {80, 31, 8, 16};
}

void wholeFrame(benchmark::State& state, display::Protocol protocol) {
  drawFrame();
  const gfx::Framebuffer& fb = *gfx::activeFramebuffer();
  auto view = display::makeFrameView(protocol);
  std::size_t bytes = 0;
  for (auto _ : state) {
    view->invalidate();
    const std::string out = view->show(fb, sizeFor(protocol), "");
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  gfx::resetLibrary();
}

void step(benchmark::State& state, display::Protocol protocol) {
  drawFrame();
  const gfx::Framebuffer& fb = *gfx::activeFramebuffer();
  auto view = display::makeFrameView(protocol);
  int column = 600;
  cursorStep(column, column);
  view->show(fb, sizeFor(protocol), "");
  std::size_t bytes = 0, steps = 0;
  for (auto _ : state) {
    const int next = column > 100 ? column - 1 : 600;
    cursorStep(column, next);
    column = next;
    const std::string out = view->show(fb, sizeFor(protocol), "");
    bytes += out.size();
    ++steps;
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_step"] = static_cast<double>(bytes) / static_cast<double>(steps);
  gfx::resetLibrary();
}

// The real chart (Adams, June 21, VGA) as one whole frame.
void wholeChart(benchmark::State& state, display::Protocol protocol) {
  pc::Machine machine;  // no host: delays take no time
  pc::MachineScope scope(machine);
  const gfx::Framebuffer fb =
      chart::drawChartPicture(chart_test::adamsOnJune21(), "vga", true).picture;
  auto view = display::makeFrameView(protocol);
  std::size_t bytes = 0;
  for (auto _ : state) {
    view->invalidate();
    const std::string out = view->show(fb, sizeFor(protocol), "");
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}

}  // namespace

BENCHMARK_CAPTURE(wholeChart, kitty, display::Protocol::Kitty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeChart, sixel, display::Protocol::Sixel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeChart, text_80x25, display::Protocol::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, sixel_640x480, display::Protocol::Sixel)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, kitty_640x480, display::Protocol::Kitty)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(wholeFrame, text_80x25, display::Protocol::Text)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(step, sixel, display::Protocol::Sixel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(step, kitty, display::Protocol::Kitty)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(step, text_80x25, display::Protocol::Text)->Unit(benchmark::kMillisecond);
