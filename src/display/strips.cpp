/*
 * Compares two pictures byte by byte and turns the differences into cell rectangles, then turns
 * cell rectangles back into pixel ranges. changedStrips() works in one pass over the pixels and
 * one over the cell columns, and pixelsOf() rounds outwards, so that a fractional cell size loses
 * no pixel at a cell's edge. Neither keeps any state.
 */
#include "display/strips.h"

#include <algorithm>
#include <cmath>

namespace display {

// Both pictures must hold at least width x height bytes, as the sizes are not checked here.
std::vector<CellRect> changedStrips(const std::vector<uint8_t>& before,
                                    const std::vector<uint8_t>& after, int width, int height,
                                    double cellWidth, double cellHeight) {
  std::vector<CellRect> strips;
  if (width <= 0 || height <= 0 || cellWidth <= 0 || cellHeight <= 0) return strips;
  const int cols = static_cast<int>(std::ceil(width / cellWidth));
  // The first and last changed pixel row of each cell column; -1: none.
  std::vector<int> first(static_cast<std::size_t>(cols), -1),
      last(static_cast<std::size_t>(cols), -1);
  for (int y = 0; y < height; ++y) {
    const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (int x = 0; x < width; ++x) {
      if (before[row + static_cast<std::size_t>(x)] == after[row + static_cast<std::size_t>(x)])
        continue;
      // The last column may be only partly covered, and min() keeps a rounded quotient inside the
      // arrays: 10 pixels at 2.5 a cell make 4 columns, and x = 9 falls in column 3.
      const auto c = static_cast<std::size_t>(std::min(cols - 1, static_cast<int>(x / cellWidth)));
      if (first[c] < 0) first[c] = y;
      last[c] = y;
    }
  }
  for (int c = 0; c < cols;) {
    if (first[static_cast<std::size_t>(c)] < 0) {
      ++c;
      continue;
    }
    int top = height, bottom = -1, end = c;
    while (end < cols && first[static_cast<std::size_t>(end)] >= 0) {
      top = std::min(top, first[static_cast<std::size_t>(end)]);
      bottom = std::max(bottom, last[static_cast<std::size_t>(end)]);
      ++end;
    }
    // With cells 19 pixels high, changes from pixel row 18 to 40 give cell rows 0 to 2, so 3 rows.
    const int row0 = static_cast<int>(top / cellHeight);
    const int row1 = static_cast<int>(bottom / cellHeight);
    strips.push_back({c, row0, end - c, row1 - row0 + 1});
    c = end;
  }
  return strips;
}

PixelRect pixelsOf(const CellRect& cells, int width, int height, double cellWidth,
                   double cellHeight) {
  PixelRect p;
  // Column 1 at 2.5 pixels a cell covers 2.5 to 5 and gives pixels 2 to 4 (x1 = 5).
  p.x0 = std::clamp(static_cast<int>(std::floor(cells.col * cellWidth)), 0, width);
  p.y0 = std::clamp(static_cast<int>(std::floor(cells.row * cellHeight)), 0, height);
  p.x1 = std::clamp(static_cast<int>(std::ceil((cells.col + cells.cols) * cellWidth)), 0, width);
  p.y1 = std::clamp(static_cast<int>(std::ceil((cells.row + cells.rows) * cellHeight)), 0, height);
  return p;
}

}  // namespace display
