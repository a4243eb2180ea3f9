#include "gfx/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gfx {

namespace {

// Products of two 33-bit coordinate differences need more than 64 bits.
__extension__ using Wide = __int128;

// Minor coordinate at step t of a line whose major axis runs 0..span and whose minor axis moves
// by delta over it: the nearest integer, halves rounded up. Identical to the incremental
// Bresenham error term, but computed directly so a clipped line starts anywhere.
int64_t minorAt(int64_t t, int64_t span, int64_t delta) {
  if (span == 0) return 0;
  const Wide n = 2 * static_cast<Wide>(t) * delta + span;
  const Wide d = 2 * static_cast<Wide>(span);
  Wide q = n / d;
  if (n % d != 0 && n < 0) --q;  // floor, not truncation
  return static_cast<int64_t>(q);
}

}  // namespace

std::vector<Point> linePixels(int x1, int y1, int x2, int y2, int thickness, int width,
                              int height) {
  std::vector<Point> out;
  const int spread = thickness >= 3 ? 1 : 0;
  // Walk the major axis as (a, b) = (x, y) or (y, x), from its lower end.
  const bool xMajor =
      std::llabs(static_cast<int64_t>(x2) - x1) >= std::llabs(static_cast<int64_t>(y2) - y1);
  int a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  int a2 = xMajor ? x2 : y2, b2 = xMajor ? y2 : x2;
  if (a1 > a2) std::swap(a1, a2), std::swap(b1, b2);
  const int aLimit = xMajor ? width : height;
  const int bLimit = xMajor ? height : width;
  const int64_t span = static_cast<int64_t>(a2) - a1;
  const int64_t delta = static_cast<int64_t>(b2) - b1;
  const int to = std::min(a2, aLimit - 1);
  for (int a = std::max(a1, 0); a <= to; ++a) {
    const int64_t b = static_cast<int64_t>(b1) + minorAt(a - static_cast<int64_t>(a1), span, delta);
    for (int k = -spread; k <= spread; ++k) {
      const int64_t bb = b + k;
      if (bb < 0 || bb >= bLimit) continue;
      const int bv = static_cast<int>(bb);
      out.push_back(xMajor ? Point{a, bv} : Point{bv, a});
    }
  }
  return out;
}

void uniquePoints(std::vector<Point>& points) {
  std::sort(points.begin(), points.end());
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
  if (left > right || top > bottom) return;
  const uint8_t c = deviceColor(fb, color);
  for (int y = top; y <= bottom; ++y) {
    auto row = fb.pixels.begin() + static_cast<std::ptrdiff_t>(y) * fb.width;
    std::fill(row + left, row + right + 1, c);
  }
}

}  // namespace gfx
