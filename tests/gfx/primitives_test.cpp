/*
 * Draws through the gfx calls on an emulated screen and compares what lands in the framebuffer
 * with small text pictures, one character a pixel. Colour, write mode, thickness, fill style and
 * current position are state shared by the calls, so within a test the order of setters and
 * drawing matters. The line walk is also called directly, without a screen, and checked first
 * against the geometry of a true line and then against a slow closed form. Tests on the VGA
 * fixture get a fresh 640 x 480 screen; the two-colour and no-screen tests set up their own state.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <random>
#include <set>

#include "gfx/raster.h"
#include "gfx_fixture.h"

namespace {

using gfxtest::picture;
using gfxtest::pixels;
using Picture = std::vector<std::string>;

// Tests leave exclusive-or mode or a thick line behind and count on the fixture's reset and
// restart around each test to undo it.
class Primitives : public gfxtest::Screen {};

// The offsets from the centre are 5 along one axis and 2 along the other, so the minor axis moves
// 0.4 a step and never lands on a half; the picture is therefore symmetrical whatever the rounding
// of ties.
TEST_F(Primitives, LinesInAllEightOctants) {
  gfx::setColor(15);
  const int ends[8][2] = {{10, 7}, {7, 10}, {3, 10}, {0, 7}, {0, 3}, {3, 0}, {7, 0}, {10, 3}};
  for (const auto& e : ends) gfx::line(105, 205, 100 + e[0], 200 + e[1]);
  const Picture expected = {
      "...F...F...",  //
      "...F...F...",  //
      "....F.F....",  //
      "FF..F.F..FF",  //
      "..FF.F.FF..",  //
      "....FFF....",  //
      "..FF.F.FF..",  //
      "FF..F.F..FF",  //
      "....F.F....",  //
      "...F...F...",  //
      "...F...F...",  //
  };
  EXPECT_EQ(picture(100, 200, 11, 11), expected);
  EXPECT_EQ(gfxtest::inkBox().left, 100);
  EXPECT_EQ(gfxtest::inkBox().bottom, 210);
}

// Any line: the same pixels whichever end comes first, both ends drawn, one pixel per step of
// the major axis, and each pixel the nearest to the true line.
TEST(LinePixels, MatchTheTrueLineAndIgnoreDirection) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-20, 60);
  for (int i = 0; i < 2000; ++i) {
    const int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    // Shifted into the screen so nothing is clipped.
    const auto a = gfx::linePixels(x1 + 100, y1 + 100, x2 + 100, y2 + 100, 1, 1000, 1000);
    const auto b = gfx::linePixels(x2 + 100, y2 + 100, x1 + 100, y1 + 100, 1, 1000, 1000);
    // Sets drop order and repeats, so the two directions may list their pixels differently; the
    // size check below catches a pixel listed twice.
    std::set<gfx::Point> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    ASSERT_EQ(sa, sb) << x1 << "," << y1 << " " << x2 << "," << y2;
    ASSERT_EQ(sa.size(), a.size()) << "a pixel drawn twice";
    ASSERT_TRUE(sa.count({x1 + 100, y1 + 100}) && sa.count({x2 + 100, y2 + 100}));
    const int dx = x2 - x1, dy = y2 - y1;
    // A line of 5 by 2 has 6 pixels, and one whose ends coincide has 1.
    ASSERT_EQ(static_cast<int>(a.size()), std::max(std::abs(dx), std::abs(dy)) + 1);
    for (const gfx::Point& p : a) {
      const double px = p.x - 100 - x1, py = p.y - 100 - y1;
      if (std::abs(dx) >= std::abs(dy)) {
        // In this branch dx is 0 only when dy is too, a single point. The bound of 0.5 accepts
        // either pixel at an exact tie; the closed form below settles which one is right.
        const double trueY = dx == 0 ? 0 : px * dy / dx;
        ASSERT_LE(std::abs(py - trueY), 0.5);
      } else {
        ASSERT_LE(std::abs(px - py * dx / dy), 0.5);
      }
    }
  }
}

// The walk keeps an error term from step to step; the pixels must be those of the closed
// form (the nearest minor coordinate at each major step, halves up), also where the start is
// clipped far off the screen and the differences need more than 32 bits.
std::vector<gfx::Point> nearestPixels(int x1, int y1, int x2, int y2, int thickness, int width,
                                      int height) {
  // Both differences can reach 2^32 - 1, so twice their product needs about 65 bits, more than
  // long long holds.
  __extension__ using Wide = __int128;
  // Widened before subtracting, since INT_MAX - INT_MIN overflows int. Equal differences count as
  // x-major.
  const bool xMajor =
      std::llabs(static_cast<long long>(x2) - x1) >= std::llabs(static_cast<long long>(y2) - y1);
  long long a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  long long a2 = xMajor ? x2 : y2, b2 = xMajor ? y2 : x2;
  // From here a is the major and b the minor coordinate, with a ascending. Without the swap, ties
  // would round differently when the ends are exchanged.
  if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
  const long long span = a2 - a1, delta = b2 - b1;
  const int spread = thickness >= 3 ? 1 : 0;
  std::vector<gfx::Point> out;
  // Clamping the major axis first keeps the loop within the screen's size, however long the line
  // is.
  for (long long a = std::max(a1, 0LL); a <= std::min(a2, (xMajor ? width : height) - 1LL); ++a) {
    long long q = 0;
    if (span != 0) {
      // Rounds (a - a1) * delta / span to the nearest integer as floor(value + 1/2), over the
      // denominator 2 * span. With span 4 and delta 2, the first step is 8 / 8 = 1, so 0.5 goes up
      // to 1; with delta -2 it is 0 / 8 = 0, so -0.5 goes up to 0.
      const Wide n = 2 * static_cast<Wide>(a - a1) * delta + span, d = 2 * static_cast<Wide>(span);
      Wide f = n / d;
      // Division truncates toward zero, but a floor is needed. With span 4 and delta -3, the first
      // step is -2 / 8, which truncates to 0 and must become -1, the nearest to -0.75.
      if (n % d != 0 && n < 0) --f;
      q = static_cast<long long>(f);
    }
    for (int k = -spread; k <= spread; ++k) {
      const long long b = b1 + q + k;
      // Tested for each pixel of the spread, so a thick line along an edge keeps the part that is
      // on the screen.
      if (b < 0 || b >= (xMajor ? height : width)) continue;
      out.push_back(xMajor ? gfx::Point{static_cast<int>(a), static_cast<int>(b)}
                           : gfx::Point{static_cast<int>(b), static_cast<int>(a)});
    }
  }
  return out;
}

TEST(LinePixels, WalkEqualsTheClosedFormEvenWhenClipped) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> near(-300, 900);
  std::uniform_int_distribution<int> far(INT_MIN, INT_MAX);
  for (int i = 0; i < 6000; ++i) {
    // A third of the lines come from far away onto the screen, some of them go far out again.
    auto coord = [&](bool isFar) { return isFar ? far(rng) : near(rng); };
    const int x1 = coord(i % 3 == 0), y1 = coord(i % 3 == 0);
    const int x2 = coord(i % 6 == 0), y2 = coord(i % 6 == 0);
    const int thickness = i % 2 == 0 ? 1 : 3;
    // Compares vectors, not sets: the walk must also give its pixels in this order, by ascending
    // major coordinate and then ascending minor.
    ASSERT_EQ(gfx::linePixels(x1, y1, x2, y2, thickness, 640, 480),
              nearestPixels(x1, y1, x2, y2, thickness, 640, 480))
        << x1 << "," << y1 << " " << x2 << "," << y2 << " thickness " << thickness;
  }
}

// The spread is one pixel to either side across the line only; the ends are not lengthened, so the
// horizontal line still covers x 1 to 5.
TEST_F(Primitives, ThickLinesSpreadAcrossTheirMajorAxis) {
  gfx::setLineThickness(gfx::kThickWidth);
  gfx::setColor(14);
  gfx::line(1, 2, 5, 2);    // horizontal: three rows
  gfx::line(9, 1, 9, 4);    // vertical: three columns
  gfx::line(12, 1, 15, 4);  // diagonal: three rows a column
  const Picture expected = {
      "............E.....",  //
      ".EEEEE..EEE.EE....",  //
      ".EEEEE..EEE.EEE...",  //
      ".EEEEE..EEE..EEE..",  //
      "........EEE...EE..",  //
      "...............E..",  //
  };
  EXPECT_EQ(picture(0, 0, 18, 6), expected);
}

TEST_F(Primitives, ExclusiveOrTwiceRestoresTheScreen) {
  // A busy background, so flipped pixels show.
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; x += 3) gfx::putPixel(x, y, (x + y) % 16);
  }
  const auto before = pixels();
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setColor(15);
  for (int thickness : {gfx::kNormalWidth, gfx::kThickWidth}) {
    gfx::setLineThickness(thickness);
    for (int pass = 0; pass < 2; ++pass) {
      gfx::line(638, 439, 638, 79);  // the chart's cursor
      gfx::line(0, 0, 639, 479);
      gfx::line(5, 470, 600, 3);
      gfx::moveTo(-10, 100);
      gfx::lineTo(700, 130);
      gfx::rectangle(20, 20, 300, 200);
      gfx::rectangle(600, 400, 700, 500);  // partly off the screen
      // Guards against passing because nothing was drawn at all.
      if (pass == 0) {
        EXPECT_NE(pixels(), before);
      }
    }
    EXPECT_EQ(pixels(), before) << "thickness " << thickness;
  }
}

// Four full sides would flip each corner twice and leave it black.
TEST_F(Primitives, ExclusiveOrRectangleFlipsEachCornerOnce) {
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setColor(12);
  gfx::rectangle(2, 1, 6, 4);
  const Picture expected = {
      "........",  //
      "..CCCCC.",  //
      "..C...C.",  //
      "..C...C.",  //
      "..CCCCC.",  //
      "........",  //
  };
  EXPECT_EQ(picture(0, 0, 8, 6), expected);
}

TEST_F(Primitives, BarsFillInCopyModeAndEmptyFillClearsToBlack) {
  gfx::setColor(15);
  gfx::rectangle(0, 0, 7, 5);
  gfx::setWriteMode(gfx::kXorWrite);  // bars ignore it
  gfx::setFillStyle(gfx::kSolidFill, 10);
  gfx::bar(6, 4, 2, 1);  // corners in any order
  gfx::setFillStyle(gfx::kEmptyFill, 10);
  // Exclusive-or with black would leave the A pixels as they were, so the gap shows that the bar
  // overwrites.
  gfx::bar(3, 2, 4, 2);
  const Picture expected = {
      "FFFFFFFF",  //
      "F.AAAAAF",  //
      "F.A..AAF",  //
      "F.AAAAAF",  //
      "F.AAAAAF",  //
      "FFFFFFFF",  //
  };
  EXPECT_EQ(picture(0, 0, 8, 6), expected);
}

TEST_F(Primitives, EverythingIsClippedAtTheEdges) {
  gfx::setFillStyle(gfx::kSolidFill, 9);
  gfx::bar(-5, -5, 1, 1);
  gfx::bar(637, 477, 900, 900);
  gfx::setColor(14);
  // Only the parts at x 0 to 3 show: the top, the bottom and the right side. The clipped left side
  // must not reappear in column 0.
  gfx::rectangle(-3, 10, 3, 12);  // left side off the screen
  gfx::putPixel(-1, 0, 15);
  // In a buffer stored row by row, x = 640 would run on into (0, 1), where the picture below
  // expects 9.
  gfx::putPixel(640, 0, 15);
  gfx::line(INT_MIN, 20, INT_MAX, 20);  // the visible part only, and quickly
  gfx::line(-50, -50, -10, -10);        // nothing visible
  EXPECT_EQ(picture(0, 0, 5, 3), (Picture{"99...", "99...", "....."}));
  EXPECT_EQ(picture(635, 475, 5, 5), (Picture{".....", ".....", "..999", "..999", "..999"}));
  EXPECT_EQ(picture(0, 10, 5, 3), (Picture{"EEEE.", "...E.", "EEEE."}));
  for (int x = 0; x < 640; ++x) ASSERT_EQ(gfx::getPixel(x, 20), 14) << x;
  EXPECT_EQ(gfx::getPixel(-1, 0), 0);
  EXPECT_EQ(gfx::getPixel(639, 479), 9);

  // The longest lines there are: exact, and without overflow.
  gfx::clearDevice();
  gfx::line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // through (0, 0)
  // Here x + y is -1 throughout, so one coordinate is always negative.
  gfx::line(INT_MAX, INT_MIN, INT_MIN, INT_MAX);  // through (0, -1): off the screen
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) ASSERT_EQ(gfx::getPixel(x, y), x == y ? 14 : 0) << x << "," << y;
  }
}

TEST_F(Primitives, LineToDrawsFromAndMovesTheCurrentPosition) {
  gfx::setColor(7);
  gfx::moveTo(1, 1);
  gfx::lineTo(3, 1);
  gfx::lineTo(3, 3);
  EXPECT_EQ(gfx::currentX(), 3);
  EXPECT_EQ(gfx::currentY(), 3);
  gfx::line(0, 4, 2, 4);  // does not move it
  EXPECT_EQ(gfx::currentX(), 3);
  // Goes from (3, 3) to (4, 4) without drawing; the relative line then runs up column 4 to (4, 0).
  gfx::moveRel(1, 1);
  gfx::lineRel(0, -4);
  EXPECT_EQ(gfx::currentY(), 0);
  EXPECT_EQ(picture(0, 0, 5, 5), (Picture{"....7", ".7777", "...77", "...77", "777.7"}));
}

TEST_F(Primitives, EveryDrawingOperationBumpsTheVersion) {
  const gfx::Framebuffer& fb = *gfx::activeFramebuffer();
  uint64_t last = fb.version;
  // Moves its mark at each call, so a check covers just the drawing since the one before.
  auto bumped = [&] {
    const bool b = fb.version > last;
    last = fb.version;
    return b;
  };
  gfx::line(0, 0, 5, 5);
  EXPECT_TRUE(bumped());
  gfx::moveTo(1, 1);
  gfx::lineTo(9, 9);
  EXPECT_TRUE(bumped());
  gfx::rectangle(1, 1, 4, 4);
  EXPECT_TRUE(bumped());
  gfx::bar(1, 1, 4, 4);
  EXPECT_TRUE(bumped());
  gfx::outTextXY(10, 10, "A");
  EXPECT_TRUE(bumped());
  gfx::putPixel(3, 3, 1);
  EXPECT_TRUE(bumped());
  gfx::clearDevice();
  EXPECT_TRUE(bumped());
}

TEST_F(Primitives, ClearDeviceBlanksTheScreen) {
  gfx::setFillStyle(gfx::kSolidFill, 3);
  gfx::bar(0, 0, 639, 479);
  gfx::clearDevice();
  EXPECT_TRUE(gfxtest::inkBox().empty());
}

// Colours 14, 12, 7 and 9 all become 1, so the exclusive-or line turns 1 into 0 instead of mixing
// in the bits of 9.
TEST(TwoColourMode, AnyNonZeroColourDrawsColourOne) {
  gfxtest::startOn("cga");
  ASSERT_EQ(gfx::graphResult(), gfx::kOk);
  EXPECT_EQ(gfx::maxColor(), 1);
  gfx::setColor(14);
  gfx::line(0, 0, 3, 0);
  gfx::putPixel(0, 1, 12);
  gfx::setFillStyle(gfx::kSolidFill, 7);
  gfx::bar(1, 1, 2, 1);
  gfx::outTextXY(0, 2, "\xDB");  // no glyph: nothing
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setColor(9);
  gfx::line(2, 0, 3, 0);  // flips 1 back to 0
  EXPECT_EQ(picture(0, 0, 4, 2), (Picture{"11..", "111."}));
  gfx::resetLibrary();
}

// Runs off the fixture, which would start graphics. Reading a pixel with no screen gives 0, the
// same as a black pixel, so only the result code and the null framebuffer tell the two apart.
TEST(NoGraphics, DrawingWithoutAScreenIsRefused) {
  gfx::resetLibrary();
  gfx::line(0, 0, 5, 5);
  EXPECT_EQ(gfx::graphResult(), gfx::kNotInstalled);
  EXPECT_EQ(gfx::activeFramebuffer(), nullptr);
  EXPECT_EQ(gfx::getPixel(0, 0), 0);
}

}  // namespace
