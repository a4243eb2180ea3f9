#include <gtest/gtest.h>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "../support/png_reader.h"
#include "print_support.h"

namespace {

class SixelPrint : public printtest::ScratchDirTest {};

// The DEC rows' stream, decoded by an independent sixel decoder, shows the turned screen:
// 96 bands of six dots, one below the other.
TEST_F(SixelPrint, DecodedStreamShowsTheScreen) {
  if (std::system("command -v sixel2png >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "sixel2png (Debian package libsixel-bin) is not installed";
  const gfx::Framebuffer fb = printtest::testScreen(gfx::Adapter::Vga);
  print::RasterEngine engine;
  printtest::printAsChart(33, fb, engine);
  ASSERT_EQ(engine.engineError(), 0);
  ASSERT_EQ(std::system("sixel2png -i F0316.DAT -o page.png >/dev/null 2>&1"), 0);
  testing_support::PngImage png;
  ASSERT_TRUE(testing_support::readPng("page.png", PNG_FORMAT_GRAY, png));
  // 144 x 72 dpi: 864 dots across, 576 down. P1 asks for pixels twice as high as wide, which
  // a decoder may or may not carry out.
  ASSERT_EQ(png.width, 864);
  ASSERT_TRUE(png.height == 576 || png.height == 1152) << png.height;
  const int stretch = png.height / 576;
  // Two shades: the paper (most of this mostly blank screen) and the dots.
  std::array<long, 256> shades{};
  for (uint8_t v : png.pixels) ++shades[v];
  const auto paper =
      static_cast<uint8_t>(std::max_element(shades.begin(), shades.end()) - shades.begin());
  EXPECT_EQ(std::count_if(shades.begin(), shades.end(), [](long n) { return n > 0; }), 2);
  printtest::DotImage page;
  page.resize(864, 576);
  for (int y = 0; y < 576; ++y)
    for (int x = 0; x < 864; ++x)
      if (png.pixels[static_cast<std::size_t>(y * stretch * png.width + x)] != paper)
        page.set(x, y);
  EXPECT_GT(page.count(), 10000);
  printtest::expectTurnedPrintMatches(page, fb, print::kChartInkMap);
}

}  // namespace
