#pragma once
// Which parts of a picture shown in a terminal must be sent again after a change: whole cells,
// since images are placed at cells.

#include <cstdint>
#include <vector>

namespace display {

// A rectangle of cells, from the picture's top left cell.
struct CellRect {
  int col = 0, row = 0, cols = 0, rows = 0;
  friend bool operator==(const CellRect&, const CellRect&) = default;
};

// Two pictures of width x height pixels shown from the top left cell, cells being cellWidth x
// cellHeight picture pixels (maybe fractions): for each run of neighbouring cell columns in
// which they differ, the cells from the first to the last row that differ there. A cursor step
// of the chart gives two: the cursor's column and the read-out's.
std::vector<CellRect> changedStrips(const std::vector<uint8_t>& before,
                                    const std::vector<uint8_t>& after, int width, int height,
                                    double cellWidth, double cellHeight);

// The picture pixels a cell rectangle covers: [x0, x1) x [y0, y1), within the picture.
struct PixelRect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};
PixelRect pixelsOf(const CellRect& cells, int width, int height, double cellWidth,
                   double cellHeight);

}  // namespace display
