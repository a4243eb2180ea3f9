#pragma once
// Shared pieces of the printing tests: a scratch current directory, a framebuffer with shapes
// drawn pixel by pixel, printing one model into the date file, and an independent
// nearest-neighbour picture of what the page should show.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "gfx/framebuffer.h"
#include "print/raster_engine.h"

namespace printtest {

// Runs each test in a fresh empty current directory.
class ScratchDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    char pattern[] = "/tmp/fc_print_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(previous_);
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;

 private:
  std::filesystem::path previous_;
};

inline std::vector<uint8_t> readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void fillRect(gfx::Framebuffer& fb, int x1, int y1, int x2, int y2, uint8_t colour) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (fb.contains(x, y)) fb.pixels[static_cast<std::size_t>(y * fb.width + x)] = colour;
}

// Shapes that show a flip, a turn, a shift or a wrong scale: ink blocks near two corners of
// different sizes, a sloping ink stripe, a bar of a colour that prints no ink, ink text-like
// strokes, and a one-pixel ink frame around the screen.
inline gfx::Framebuffer testScreen(gfx::Adapter adapter) {
  gfx::Framebuffer fb = gfx::Framebuffer::forAdapter(adapter);
  const int W = fb.width, H = fb.height;
  fillRect(fb, 0, 0, W - 1, 0, 15);
  fillRect(fb, 0, H - 1, W - 1, H - 1, 15);
  fillRect(fb, 0, 0, 0, H - 1, 15);
  fillRect(fb, W - 1, 0, W - 1, H - 1, 15);
  fillRect(fb, 20, 15, 139, 74, 15);                // top left block
  fillRect(fb, W - 61, H - 41, W - 21, H - 11, 9);  // small bottom right block
  fillRect(fb, 200, 40, 420, 70, 4);                // no ink
  fillRect(fb, 250, 100, 252, H - 60, 12);          // thin vertical stroke
  fillRect(fb, 250, H - 62, 330, H - 60, 12);       // and its foot: an "L"
  for (int x = 0; x < 300; ++x) fillRect(fb, 330 + x, 120 + x / 3, 332 + x, 124 + x / 3, 14);
  for (int x = 460; x < 600; x += 10) fillRect(fb, x, 150, x + 4, 200, 10);  // comb
  return fb;
}

// A printed page as dots, row by row from the top.
struct DotImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> dots;
  void resize(int w, int h) {
    width = w, height = h;
    dots.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  }
  void set(int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height)
      dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
           static_cast<std::size_t>(x)] = 1;
  }
  bool at(int x, int y) const {
    return dots[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                static_cast<std::size_t>(x)] != 0;
  }
  long count() const {
    long n = 0;
    for (uint8_t d : dots) n += d;
    return n;
  }
};

// Compares a turned print (page rows along screen x from the right edge, page columns along
// screen y from the top) with nearest-neighbour sampling done here in floating point: page dot
// i of n over a span of len pixels samples pixel i * len / n. A dot may take the value of a
// pixel within 0.3 pixel of that point, as the engine rounds its scale to 1/1000.
inline void expectTurnedPrintMatches(const DotImage& page, const gfx::Framebuffer& fb,
                                     const std::array<uint8_t, 16>& inkMap) {
  ASSERT_GT(page.width, 0);
  ASSERT_GT(page.height, 0);
  const double fx = static_cast<double>(fb.width) / page.height;
  const double fy = static_cast<double>(fb.height) / page.width;
  auto candidates = [](double u, int len, int& lo, int& hi) {
    lo = std::clamp(static_cast<int>(std::floor(u - 0.3 + 0.5)), 0, len - 1);
    hi = std::clamp(static_cast<int>(std::floor(u + 0.3 + 0.5)), 0, len - 1);
  };
  long mismatches = 0;
  for (int r = 0; r < page.height; ++r) {
    int xlo, xhi;
    candidates((page.height - 1 - r) * fx, fb.width, xlo, xhi);
    for (int c = 0; c < page.width; ++c) {
      int ylo, yhi;
      candidates(c * fy, fb.height, ylo, yhi);
      bool canInk = false, canBlank = false;
      for (int x = xlo; x <= xhi; ++x)
        for (int y = ylo; y <= yhi; ++y) (inkMap[fb.get(x, y)] ? canInk : canBlank) = true;
      const bool dot = page.at(c, r);
      if ((dot && !canInk) || (!dot && !canBlank)) {
        if (++mismatches <= 5)
          ADD_FAILURE() << "page dot (" << c << ", " << r << ") is " << dot << "; screen x " << xlo
                        << ".." << xhi << ", y " << ylo << ".." << yhi;
      }
    }
  }
  EXPECT_EQ(mismatches, 0);
}

// Prints the screen as the chart does, with the given model, into the date file, and returns
// the bytes.
inline std::vector<uint8_t> printAsChart(int model, const gfx::Framebuffer& fb,
                                         print::RasterEngine& engine, int* result = nullptr) {
  engine.loadDescription(print::printerDescriptions[static_cast<std::size_t>(model)].identifier,
                         "F0316.DAT");
  engine.setOptions(print::kNoEffect | print::kSendPageEnd | print::kSendFinalReset);
  engine.setInkMap(fb.colors == 2 ? print::kTwoColourInkMap : print::kChartInkMap);
  const int r = engine.printScreen(fb, {0, 0, fb.width - 1, fb.height - 1, 800, 0, 100, 100});
  if (result) *result = r;
  return readFile("F0316.DAT");
}

}  // namespace printtest
