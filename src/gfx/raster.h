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

// The pixels of the line from (x1, y1) to (x2, y2) that lie on a width x height screen, each once,
// in Bresenham's choice: along the major axis one pixel per step, on the minor axis the pixel
// nearest the true line (halves round towards larger coordinates). The set does not depend on
// which end is given first. A thick line (3) adds the two neighbours across the major axis.
std::vector<Point> linePixels(int x1, int y1, int x2, int y2, int thickness, int width, int height);

// Sorts and removes repeated points, so that an exclusive-or write touches every pixel once.
void uniquePoints(std::vector<Point>& points);

enum class WriteMode { Copy, Xor };

// Writes colour to the pixels (clipped); in the two-colour mode any non-zero colour is 1.
void plotPoints(Framebuffer& fb, const std::vector<Point>& points, int color, WriteMode mode);
void plotPixel(Framebuffer& fb, int x, int y, int color, WriteMode mode);
// Fills the rectangle between the two corners, inclusive, clipped, in copy mode.
void fillRect(Framebuffer& fb, int left, int top, int right, int bottom, int color);

// The colour index a pixel of fb can hold for a requested colour.
inline uint8_t deviceColor(const Framebuffer& fb, int color) {
  if (fb.colors == 2) return color != 0 ? 1 : 0;
  return static_cast<uint8_t>(color & 15);
}

}  // namespace gfx
