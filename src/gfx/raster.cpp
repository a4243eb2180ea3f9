/*
 * Turns line geometry and rectangles into writes on a framebuffer that holds one colour index per
 * byte, row after row. Line walks clip before they emit a pixel, while single pixels and
 * rectangles are clipped here. Requested colours pass through deviceColor before they are stored.
 */
#include "gfx/raster.h"

#include <algorithm>
#include <utility>

namespace gfx {

namespace detail {

MinorStart minorStart(int64_t t, int64_t span, int64_t delta) {
  // Products of two 33-bit coordinate differences need more than 64 bits.
  __extension__ using Wide = __int128;
  const Wide n = 2 * static_cast<Wide>(t) * delta + span;
  const Wide d = 2 * static_cast<Wide>(span);
  Wide q = n / d;
  // Division truncates towards zero, leaving a negative inexact quotient one too high. With t 1,
  // span 4 and delta -3, n is -2 and d is 8: q drops from 0 to -1 and the remainder becomes 6,
  // inside 0 to d - 1.
  if (n % d != 0 && n < 0) --q;  // floor, not truncation
  return {static_cast<int64_t>(q), static_cast<int64_t>(n - q * d)};
}

}  // namespace detail

std::vector<Point> linePixels(int x1, int y1, int x2, int y2, int thickness, int width,
                              int height) {
  std::vector<Point> out;
  forEachLinePixel(x1, y1, x2, y2, thickness, width, height, [&](int x, int y) {
    out.push_back({x, y});
  });
  return out;
}

void uniquePoints(std::vector<Point>& points) {
  std::sort(points.begin(), points.end());
  // unique drops only adjacent repeats, so the sort has to come first.
  points.erase(std::unique(points.begin(), points.end()), points.end());
}

void plotPixel(Framebuffer& fb, int x, int y, int color, WriteMode mode) {
  if (!fb.contains(x, y)) return;
  uint8_t& p = fb.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fb.width) +
                         static_cast<std::size_t>(x)];
  const uint8_t c = deviceColor(fb, color);
  p = mode == WriteMode::Xor ? static_cast<uint8_t>(p ^ c) : c;
}

void plotPoints(Framebuffer& fb, const std::vector<Point>& points, int color, WriteMode mode) {
  for (const Point& p : points) plotPixel(fb, p.x, p.y, color, mode);
}

void fillRect(Framebuffer& fb, int left, int top, int right, int bottom, int color) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, fb.width - 1);
  bottom = std::min(bottom, fb.height - 1);
  // Clamping inverts a rectangle that lies wholly off the screen: 700 to 750 on a width of 640
  // becomes 700 to 639.
  if (left > right || top > bottom) return;
  const uint8_t c = deviceColor(fb, color);
  for (int y = top; y <= bottom; ++y) {
    auto row = fb.pixels.begin() + static_cast<std::ptrdiff_t>(y) * fb.width;
    std::fill(row + left, row + right + 1, c);
  }
}

}  // namespace gfx
