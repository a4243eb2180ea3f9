// What the presenter sends to the terminal and how long a frame takes: a one-cell change, a
// full redraw and an unchanged frame (the cost of every keyboard poll), in 16 colours and in
// exact VGA colours.

#include <benchmark/benchmark.h>

#include <string>

#include "term/presenter.h"

namespace {

// A screen like the program's: a double frame, boxes of text in several colours.
pc::TextMemory sampleScreen() {
  pc::TextMemory t;
  for (auto& c : t.cells()) c = pc::Cell{' ', 0x1F};
  for (int col = 1; col < 79; ++col) {
    t.at(0, col) = pc::Cell{0xCD, 0x1E};
    t.at(24, col) = pc::Cell{0xCD, 0x1E};
  }
  for (int row = 1; row < 24; ++row) {
    t.at(row, 0) = pc::Cell{0xBA, 0x1E};
    t.at(row, 79) = pc::Cell{0xBA, 0x1E};
  }
  t.at(0, 0) = pc::Cell{0xC9, 0x1E};
  t.at(0, 79) = pc::Cell{0xBB, 0x1E};
  t.at(24, 0) = pc::Cell{0xC8, 0x1E};
  t.at(24, 79) = pc::Cell{0xBC, 0x1E};
  const std::string line = " Predictions for Springfield on March 16, 1994 ";
  for (int row = 2; row < 22; row += 2)
    for (std::size_t i = 0; i < line.size(); ++i)
      t.at(row, 16 + static_cast<int>(i)) =
          pc::Cell{static_cast<uint8_t>(line[i]), static_cast<uint8_t>(row % 4 ? 0x6F : 0x4E)};
  t.setCursor(30, 0);
  return t;
}

void BM_OneCellChange(benchmark::State& state) {
  term::RenderOptions options;
  options.colors = static_cast<display::ColorDepth>(state.range(0));
  pc::TextMemory t = sampleScreen();
  term::Presenter presenter;
  presenter.update(t, options);
  std::size_t bytes = 0;
  uint8_t ch = 'a';
  for (auto _ : state) {
    t.at(12, 40) = pc::Cell{ch, 0x1E};
    ch = ch == 'z' ? 'a' : static_cast<uint8_t>(ch + 1);
    const std::string out = presenter.update(t, options);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
// The colour depths: 0 the 16 ANSI colours, 1 the 256-colour palette, 2 exact colours.
BENCHMARK(BM_OneCellChange)->ArgName("colors")->Arg(0)->Arg(1)->Arg(2);

void BM_FullRedraw(benchmark::State& state) {
  term::RenderOptions options;
  options.colors = static_cast<display::ColorDepth>(state.range(0));
  const pc::TextMemory t = sampleScreen();
  term::Presenter presenter;
  std::size_t bytes = 0;
  for (auto _ : state) {
    presenter.invalidate();
    const std::string out = presenter.update(t, options);
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FullRedraw)->ArgName("colors")->Arg(0)->Arg(1)->Arg(2);

void BM_UnchangedFrame(benchmark::State& state) {
  const pc::TextMemory t = sampleScreen();
  term::Presenter presenter;
  presenter.update(t, {});
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = presenter.update(t, {});
    bytes += out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnchangedFrame);

}  // namespace
