// The chart in text cells, as a terminal without an image protocol shows it: every text of the
// real chart, at the sizes terminals have, whole, in its order and readable.

#include <gtest/gtest.h>

#include <string>

#include "chart_fixtures.h"
#include "display/terminal_colors.h"
#include "display/text_cells.h"

namespace {

using namespace chart_test;

void expectReadableTexts(const gfx::Framebuffer& fb, int cols, int rows) {
  SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
  const display::CellGrid g = display::textCellChart(fb, cols, rows);
  const std::vector<display::TextPlace> places = display::textPlaces(fb, cols, rows);
  ASSERT_EQ(places.size(), fb.texts.size());
  int sunRow = -1, sunLabelRow = -1;
  for (std::size_t i = 0; i < fb.texts.size(); ++i) {
    const gfx::DrawnText& t = fb.texts[i];
    const display::TextPlace& p = places[i];
    // A text drawn past the screen's edges (a label of the day before) is cut there, and left
    // out when less than a cell of it is on the screen.
    const int cellWidth = fb.width / cols;
    if (t.right < cellWidth || t.left >= fb.width - cellWidth) continue;
    ASSERT_GE(p.row, 0) << t.text << " at " << t.left << "," << t.top << " is not shown";
    // Whole, in its characters, and readable on its cells.
    for (std::size_t k = 0; k < t.text.size(); ++k) {
      const long col = p.start + static_cast<long>(k);
      if (col < 0 || col >= cols) continue;
      const display::TextCell& cell = g.at(static_cast<int>(col), p.row);
      ASSERT_EQ(cell.glyph, static_cast<uint8_t>(t.text[k])) << t.text << " is overwritten";
      EXPECT_GE(display::contrastRatio(display::kPalette[cell.fg], display::kPalette[cell.bg]),
                display::kMinimumTextOnPicture)
          << t.text << " at " << col << "," << p.row;
    }
    // In order: nothing drawn above it and over its columns is written below it.
    const long last = p.start + static_cast<long>(t.text.size());
    for (std::size_t j = 0; j < fb.texts.size(); ++j) {
      const gfx::DrawnText& u = fb.texts[j];
      if (places[j].row < 0) continue;
      const long uLast = places[j].start + static_cast<long>(u.text.size());
      const bool shares = places[j].start <= last && p.start <= uLast;
      if (shares && u.top + u.bottom < t.top + t.bottom) {
        EXPECT_LT(places[j].row, p.row) << u.text << " above " << t.text;
      }
    }
    if (t.text == "SUN" && t.left < 100) sunLabelRow = p.row;
    if (t.text == "Rise" && t.color == kLightRed && sunRow < 0) sunRow = p.row;
  }
  // The sun's label reads on the row of the sun's times.
  EXPECT_EQ(sunLabelRow, sunRow);
}

TEST(ChartTextCells, EveryTextIsWholeInOrderAndReadableAtEverySize) {
  struct Sky {
    const char* what;
    int month, day;
    model::ChartDays sky;
  };
  const Sky skies[] = {{"January", 0, 15, januarySky()},
                       {"June", 5, 21, juneSky()},
                       {"Berlin in June", 5, 21, berlinSky()}};
  for (const Sky& s : skies) {
    SCOPED_TRACE(s.what);
    ChartBench b("vga");
    chart::computeAndDrawChart(*b.state, b.request(s.month, s.day, s.sky));
    for (auto [cols, rows] : {std::pair{80, 24}, {80, 25}, {120, 40}})
      expectReadableTexts(b.screen(), cols, rows);
  }
}

}  // namespace
