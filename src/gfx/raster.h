#pragma once
// Pixel-level drawing on a framebuffer: the exact pixel sets of lines and the write modes.
// The graphics library's state (colour, mode, thickness) is applied by its callers.

#include <cstdint>
#include <vector>

#include "gfx/framebuffer.h"

namespace gfx {

struct Point {
  int x = 0;
  int y = 0;
  auto operator<=>(const Point&) const = default;
};

// The line from (x1, y1) to (x2, y2) in Bresenham's choice: along the major axis one pixel per
// step, on the minor axis the pixel nearest the true line (halves round towards larger
// coordinates). The set does not depend on which end is given first. A thick line (3) adds the
// two neighbours across the major axis. plot(x, y) is called for each pixel that lies on a
// width x height screen, each exactly once (every step has its own major coordinate), so an
// exclusive-or line needs no set; the order is along the major axis from its lower end.
template <typename Plot>
void forEachLinePixel(int x1, int y1, int x2, int y2, int thickness, int width, int height,
                      Plot&& plot);

// The same pixels as a list, in the same order.
std::vector<Point> linePixels(int x1, int y1, int x2, int y2, int thickness, int width, int height);

// Sorts and removes repeated points, so that an exclusive-or write touches every pixel once.
void uniquePoints(std::vector<Point>& points);

// The colour index a pixel of fb can hold for a requested colour.
inline uint8_t deviceColor(const Framebuffer& fb, int color) {
  if (fb.colors == 2) return color != 0 ? 1 : 0;
  return static_cast<uint8_t>(color & 15);
}

enum class WriteMode { Copy, Xor };

// Writes colour to the pixels (clipped); in the two-colour mode any non-zero colour is 1.
void plotPoints(Framebuffer& fb, const std::vector<Point>& points, int color, WriteMode mode);
void plotPixel(Framebuffer& fb, int x, int y, int color, WriteMode mode);

// Writes one colour in one mode to pixels that lie on fb (the line walk has clipped them).
class PixelWriter {
 public:
  PixelWriter(Framebuffer& fb, int color, WriteMode mode)
      : pixels_(fb.pixels.data()),
        width_(static_cast<std::size_t>(fb.width)),
        color_(deviceColor(fb, color)),
        xor_(mode == WriteMode::Xor) {}
  void operator()(int x, int y) const {
    uint8_t& p = pixels_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)];
    p = xor_ ? static_cast<uint8_t>(p ^ color_) : color_;
  }

 private:
  uint8_t* pixels_;
  std::size_t width_;
  uint8_t color_;
  bool xor_;
};
// Fills the rectangle between the two corners, inclusive, clipped, in copy mode.
void fillRect(Framebuffer& fb, int left, int top, int right, int bottom, int color);

namespace detail {

// Minor offset at step t (0 <= t <= span) of a line whose minor axis moves by delta over span
// steps, as the quotient and remainder of (2 t delta + span) / (2 span), floored. Only a line
// whose start is clipped needs it; the products then can exceed 64 bits.
struct MinorStart {
  int64_t quotient = 0;
  int64_t remainder = 0;
};
MinorStart minorStart(int64_t t, int64_t span, int64_t delta);

}  // namespace detail

template <typename Plot>
void forEachLinePixel(int x1, int y1, int x2, int y2, int thickness, int width, int height,
                      Plot&& plot) {
  const int spread = thickness >= 3 ? 1 : 0;
  // Walk the major axis as (a, b) = (x, y) or (y, x), from its lower end.
  const int64_t dx = static_cast<int64_t>(x2) - x1, dy = static_cast<int64_t>(y2) - y1;
  const bool xMajor = (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy);
  int a1 = xMajor ? x1 : y1, b1 = xMajor ? y1 : x1;
  int a2 = xMajor ? x2 : y2, b2 = xMajor ? y2 : x2;
  if (a1 > a2) {
    const int a = a1, b = b1;
    a1 = a2, b1 = b2, a2 = a, b2 = b;
  }
  const int aLimit = xMajor ? width : height;
  const int64_t bLimit = xMajor ? height : width;
  const int from = a1 > 0 ? a1 : 0;
  const int to = a2 < aLimit - 1 ? a2 : aLimit - 1;
  if (from > to) return;
  // Bresenham's error term: the minor offset q and the remainder r of
  // (2 t delta + span) / (2 span), which grows by 2 delta a step; |delta| <= span, so q moves
  // by at most one.
  const int64_t span = static_cast<int64_t>(a2) - a1;
  const int64_t twoDelta = 2 * (static_cast<int64_t>(b2) - b1);
  const int64_t twoSpan = 2 * span;
  detail::MinorStart start{0, span};
  if (from != a1) start = detail::minorStart(from - static_cast<int64_t>(a1), span, twoDelta / 2);
  int64_t b = b1 + start.quotient;
  int64_t r = start.remainder;
  for (int a = from;; ++a) {
    for (int k = -spread; k <= spread; ++k) {
      const int64_t bb = b + k;
      if (bb < 0 || bb >= bLimit) continue;
      if (xMajor) {
        plot(a, static_cast<int>(bb));
      } else {
        plot(static_cast<int>(bb), a);
      }
    }
    if (a == to) break;
    r += twoDelta;
    if (r >= twoSpan) {
      r -= twoSpan;
      ++b;
    } else if (r < 0) {
      r += twoSpan;
      --b;
    }
  }
}

}  // namespace gfx
