#include "paper/page_layout.h"

#include <algorithm>

namespace paper {

int weekColumn(int weekday, WeekStart start) {
  const int first = start == WeekStart::Monday ? 1 : 0;
  return ((weekday - first) % 7 + 7) % 7;
}

MonthLayout monthLayout(int daysInMonth, int firstWeekday, PaperSize paper, WeekStart start,
                        bool tides) {
  MonthLayout l;
  l.paper = paper;
  l.margin = 24;
  l.titleBaseline = l.margin;
  l.subtitleTop = l.margin + 24;
  l.headTop = l.margin + 42;
  l.firstColumn = weekColumn(firstWeekday, start);
  l.rows = (l.firstColumn + daysInMonth + 6) / 7;
  l.legendLine = tides ? 11 : 12;
  const double legendHeight = 3 * l.legendLine + (tides ? 13 : 2);
  const double footerHeight = 14;
  l.footerTop = paper.height - l.margin - footerHeight + 4;
  l.legend = {l.margin, l.footerTop - legendHeight - 2, paper.width - 2 * l.margin, legendHeight};
  const double gridTop = l.headTop + 14;
  l.grid = {l.margin, gridTop, paper.width - 2 * l.margin, l.legend.y - 4 - gridTop};
  l.cellWidth = l.grid.width / 7;
  l.cellHeight = l.grid.height / l.rows;
  for (int d = 0; d < daysInMonth; ++d) {
    const int slot = l.firstColumn + d;
    CellLayout c;
    c.cell = {l.grid.x + (slot % 7) * l.cellWidth, l.grid.y + (slot / 7) * l.cellHeight,
              l.cellWidth, l.cellHeight};
    const double pad = 3;
    // The disc takes the top right corner; the texts run down the left, the curve along the
    // bottom.
    const double radius = std::min(10.0, l.cellHeight / 7);
    c.moon = {c.cell.x + c.cell.width - pad - radius - 1, c.cell.y + pad + radius + 1, radius};
    c.textLeft = c.cell.x + pad + 1;
    c.textRight = c.cell.x + c.cell.width - pad - 1;
    // The waters take their rows from the curve first.
    const double curveHeight =
        tides ? std::max(7.0, l.cellHeight * 0.11) : std::max(8.0, l.cellHeight * 0.17);
    c.curve = {c.textLeft, c.cell.y + c.cell.height - pad - curveHeight, c.cell.width - 2 * pad - 2,
               curveHeight};
    c.ratingBar = {c.textLeft + 30, c.cell.y + pad + 18, 34, 6};
    c.rowsTop = c.ratingBar.y + c.ratingBar.height + 2;
    c.tideLines = tides ? 2 : 0;
    // Major, minor, sun, the waters and the phase above the curve; with tides the phase's name
    // (which the disc shows too) gives way before the rows get too small to read.
    const double room = c.curve.y - c.rowsTop;
    if (tides) {
      c.phaseLine = room / (4 + c.tideLines) >= 6.6;
      c.lineHeight = std::clamp(room / (3 + c.tideLines + (c.phaseLine ? 1 : 0)), 6.0, 9.5);
    } else {
      c.lineHeight = std::clamp(room / 4, 7.0, 9.5);
    }
    l.days.push_back(c);
  }
  return l;
}

}  // namespace paper
