#include "gfx/raster.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace gfx {

namespace {

// floor(a / b) for b > 0.
int64_t floorDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  if ((a % b != 0) && (a < 0)) --q;
  return q;
}

// Minor coordinate at step t of a line whose major axis runs 0..span and whose minor axis moves
// by delta over it: the nearest integer, halves rounded up. Identical to the incremental
// Bresenham error term, but computed directly so a clipped line starts anywhere.
int minorAt(int64_t t, int64_t span, int64_t delta) {
  if (span == 0) return 0;
  return static_cast<int>(floorDiv(2 * t * delta + span, 2 * span));
}

}  // namespace

std::vector<Point> linePixels(int x1, int y1, int x2, int y2, int thickness, int width,
                              int height) {
  std::vector<Point> out;
  const int spread = thickness >= 3 ? 1 : 0;
  const int64_t dx = static_cast<int64_t>(x2) - x1;
  const int64_t dy = static_cast<int64_t>(y2) - y1;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  if (xMajor) {
    if (x1 > x2) std::swap(x1, x2), std::swap(y1, y2);
    const int64_t span = static_cast<int64_t>(x2) - x1;
    const int64_t delta = static_cast<int64_t>(y2) - y1;
    const int from = std::max(x1, 0);
    const int to = std::min(x2, width - 1);
    for (int x = from; x <= to; ++x) {
      const int64_t y =
          static_cast<int64_t>(y1) + minorAt(x - static_cast<int64_t>(x1), span, delta);
      for (int k = -spread; k <= spread; ++k) {
        const int64_t yy = y + k;
        if (yy >= 0 && yy < height) out.push_back({x, static_cast<int>(yy)});
      }
    }
  } else {
    if (y1 > y2) std::swap(x1, x2), std::swap(y1, y2);
    const int64_t span = static_cast<int64_t>(y2) - y1;
    const int64_t delta = static_cast<int64_t>(x2) - x1;
    const int from = std::max(y1, 0);
    const int to = std::min(y2, height - 1);
    for (int y = from; y <= to; ++y) {
      const int64_t x =
          static_cast<int64_t>(x1) + minorAt(y - static_cast<int64_t>(y1), span, delta);
      for (int k = -spread; k <= spread; ++k) {
        const int64_t xx = x + k;
        if (xx >= 0 && xx < width) out.push_back({static_cast<int>(xx), y});
      }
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
