#include "display/text_cells.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "display/frame_view.h"
#include "gfx/graphics.h"

namespace {

using display::CellGrid;
using display::kQuadrant;
using display::TextCell;

// A VGA screen to draw on with the graphics library.
void startVga() {
  gfx::resetLibrary();
  gfx::registerDriver(gfx::Driver::EgaVga);
  for (int font : {gfx::kTriplexFont, gfx::kSansSerifFont, gfx::kSmallFont})
    gfx::registerFont(font);
  gfx::setAdapterOverride("vga");
  gfx::startGraphics();
  ASSERT_EQ(gfx::graphResult(), gfx::kOk);
}

// Row r of the grid as text: characters as themselves, quadrant cells as '#', blanks as ' '.
std::string rowText(const CellGrid& g, int r) {
  std::string s;
  for (int c = 0; c < g.cols; ++c) {
    const uint16_t glyph = g.at(c, r).glyph;
    s += glyph == kQuadrant ? ' ' : glyph > kQuadrant ? '#' : static_cast<char>(glyph);
  }
  return s;
}

TEST(TextCells, QuadrantsShowFourPixelsInTwoColours) {
  struct Case {
    const char* what;
    std::vector<uint8_t> pixels;  // top left, top right, bottom left, bottom right
    uint16_t glyph;
    int fg, bg;
  };
  const Case cases[] = {
      {"all black", {0, 0, 0, 0}, ' ', 0, 0},
      {"all yellow", {14, 14, 14, 14}, ' ', 14, 14},
      {"top half white", {15, 15, 0, 0}, kQuadrant + 3, 15, 0},
      {"one pixel of a line", {0, 0, 0, 12}, kQuadrant + 8, 12, 0},
      {"a third colour drawn in the foreground", {10, 10, 11, 0}, kQuadrant + 7, 10, 0},
      {"no black: the commoner colour is the background", {14, 14, 14, 12}, kQuadrant + 8, 12, 14},
  };
  for (const Case& c : cases) {
    gfx::Framebuffer fb;
    fb.width = fb.height = 2;
    fb.pixels = c.pixels;
    const CellGrid g = display::textCellChart(fb, 1, 1);
    const TextCell& cell = g.at(0, 0);
    EXPECT_EQ(cell.glyph, c.glyph) << c.what;
    EXPECT_EQ(cell.bg, c.bg) << c.what;
    if (cell.glyph != ' ') {
      EXPECT_EQ(cell.fg, c.fg) << c.what;
    }
  }
  EXPECT_EQ(display::glyphText(kQuadrant + 3), "\u2580");
  EXPECT_EQ(display::glyphText(kQuadrant + 9), "\u259A");
  EXPECT_EQ(display::glyphText(0xB3), "\u2502");
}

TEST(TextCells, TextsAreCharactersAtTheirAnchorsInTheirColours) {
  startVga();
  // 80 x 24 cells: 8 x 20 pixels each.
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::setColor(10);
  gfx::outTextXY(4, 70, "Best");  // middle row 74: row 3, columns from 0.5 -> 1
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::setColor(15);
  gfx::outTextXY(605, 18, "Working");  // centred on column 75.6, row 1
  gfx::setTextJustify(gfx::kRightText, gfx::kTopText);
  gfx::outTextXY(639, 300, "end");  // ends at the right edge, row 15
  // Black times on a yellow bar keep the bar as their background.
  gfx::setFillStyle(gfx::kSolidFill, 14);
  gfx::bar(100, 446, 300, 449);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::setColor(0);
  gfx::outTextXY(200, 448, " 5:43");
  // A stroked text: written as characters, its strokes are not drawn as blocks around them.
  gfx::setTextStyle(gfx::kTriplexFont, gfx::kHorizontal, 4);
  gfx::setColor(15);
  gfx::outTextXY(320, 120, "Finnowcast");
  // Partly off the left edge: the characters that fit are written.
  gfx::setTextStyle(gfx::kBitmapFont, gfx::kHorizontal, 1);
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::outTextXY(-5, 200, "Rise");
  // Inside the screen but wider in characters than in pixels: moved in to stay whole.
  gfx::setUserCharSize(1, 1, 3, 4);
  gfx::setTextStyle(gfx::kSmallFont, gfx::kHorizontal, 0);
  gfx::outTextXY(560, 400, "Striped Bass");

  const CellGrid g = display::textCellChart(*gfx::activeFramebuffer(), 80, 24);
  EXPECT_EQ(rowText(g, 3).substr(0, 6), " Best ");
  EXPECT_EQ(g.at(1, 3).fg, 10);
  EXPECT_EQ(g.at(1, 3).bg, 0);
  EXPECT_EQ(rowText(g, 1).substr(72, 8), "Working ");
  EXPECT_EQ(rowText(g, 15).substr(77), "end");
  EXPECT_EQ(rowText(g, 22).substr(23, 5), " 5:43");
  EXPECT_EQ(g.at(25, 22).fg, 0);
  EXPECT_EQ(g.at(25, 22).bg, 14);
  const int productRow = (120 + 14) / 20;
  EXPECT_EQ(rowText(g, productRow), std::string(35, ' ') + "Finnowcast" + std::string(35, ' '));
  EXPECT_EQ(rowText(g, 10).substr(0, 4), "ise ");
  EXPECT_EQ(rowText(g, 20).substr(68), "Striped Bass");
  gfx::resetLibrary();
}

TEST(TextCells, CrowdedTextsMoveToFreeRowsInTheirOrder) {
  startVga();
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  // Twelve pixels apart, as the species names are: on rows of 20 pixels they share rows.
  const char* names[] = {"Striped Bass", "Trout", "Walleye", "Crappie", "Catfish"};
  for (int r = 0; r < 5; ++r) gfx::outTextXY(400, 104 + 12 * r, names[r]);
  CellGrid g = display::textCellChart(*gfx::activeFramebuffer(), 80, 24);
  for (int r = 0; r < 5; ++r)
    EXPECT_EQ(rowText(g, 5 + r).substr(50, 12),
              (std::string(names[r]) + "            ").substr(0, 12))
        << r;

  // Two texts that would touch on one line: the right one slides a cell along it, so that a
  // blank cell stays between; one that has no room there goes a row down.
  gfx::clearDevice();
  gfx::outTextXY(112, 300, "SUN");   // columns 14..16, next to its neighbour's edge
  gfx::outTextXY(80, 300, "Rise");   // 10..13
  gfx::outTextXY(632, 340, "S");     // 79: sliding would leave the grid
  gfx::outTextXY(600, 340, "4:43");  // 75..78 (its pixels end at 631)
  g = display::textCellChart(*gfx::activeFramebuffer(), 80, 24);
  EXPECT_EQ(rowText(g, 15).substr(10, 8), "Rise SUN");
  EXPECT_EQ(rowText(g, 17).substr(72, 8), "   4:43 ");
  EXPECT_EQ(rowText(g, 18).substr(72, 8), "       S");

  // Nine texts five pixels apart (none covers another's middle, so all are kept) in rows 9 to
  // 11: each goes below the one above it, in their order.
  gfx::clearDevice();
  for (int i = 0; i < 9; ++i) gfx::outTextXY(80, 180 + 5 * i, std::to_string(i).c_str());
  ASSERT_EQ(gfx::activeFramebuffer()->texts.size(), 9u);
  g = display::textCellChart(*gfx::activeFramebuffer(), 80, 24);
  std::string column;
  for (int r = 0; r < 24; ++r) column += rowText(g, r)[10];
  EXPECT_EQ(column, "         012345678      ");

  // Three lines in the last two rows, the middle one with a label of its own to the left: at
  // the bottom the last line pushes the others up, the label with its line.
  gfx::clearDevice();
  gfx::outTextXY(200, 448, "moon");
  gfx::outTextXY(200, 458, "sun");
  gfx::outTextXY(40, 458, "SUN");
  gfx::outTextXY(120, 468, "illuminated");
  g = display::textCellChart(*gfx::activeFramebuffer(), 80, 24);
  EXPECT_EQ(rowText(g, 21).substr(0, 40), "                         moon           ");
  EXPECT_EQ(rowText(g, 22).substr(0, 40), "     SUN                 sun            ");
  EXPECT_EQ(rowText(g, 23).substr(0, 40), "               illuminated              ");
  gfx::resetLibrary();
}

TEST(TextCells, TheCursorCrossingATextShowsAsTheCellsBackground) {
  startVga();
  gfx::setTextJustify(gfx::kLeftText, gfx::kTopText);
  gfx::setColor(14);
  gfx::line(404, 60, 404, 300);  // a midnight line, drawn before the text: the text covers it
  gfx::setColor(10);
  gfx::outTextXY(400, 104, "Trout");  // columns 50..54 of 80
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setColor(15);
  gfx::line(419, 80, 419, 439);  // the cursor through the "o"
  const CellGrid g = display::textCellChart(*gfx::activeFramebuffer(), 80, 24);
  const int row = 5;
  ASSERT_EQ(rowText(g, row).substr(50, 5), "Trout");
  EXPECT_EQ(g.at(50, row).bg, 0) << "the line under the text stays under it";
  EXPECT_EQ(g.at(52, row).bg, 15) << "the cursor's column";
  EXPECT_EQ(g.at(52, row).fg, 0) << "light green is faint on the cursor's white: black";
  EXPECT_EQ(g.at(53, row).bg, 0);
  EXPECT_EQ(g.at(52, row - 1).glyph & 0xFF00, kQuadrant) << "the cursor above the text";
  gfx::resetLibrary();
}

// A terminal model for renderCellGrid's output: CUP, CHA, line feed, SGR (16 colours) and
// UTF-8 glyphs, one a cell.
struct ModelTerminal {
  int cols, rows;
  std::vector<std::string> glyphs;
  std::vector<int> fgs, bgs;
  int row = 0, col = 0, fg = 7, bg = 0;
  ModelTerminal(int c, int r)
      : cols(c),
        rows(r),
        glyphs(static_cast<std::size_t>(c * r), "?"),
        fgs(static_cast<std::size_t>(c * r), -1),
        bgs(static_cast<std::size_t>(c * r), -1) {}

  void run(const std::string& bytes) {
    std::map<int, int> fromAnsi;
    for (int c = 0; c < 16; ++c) fromAnsi[display::ansiForeground(c)] = c;
    for (std::size_t i = 0; i < bytes.size();) {
      if (bytes[i] == '\n') {
        ++row, ++i;
        continue;
      }
      if (bytes[i] == '\x1b') {
        ASSERT_EQ(bytes[i + 1], '[');
        std::size_t end = i + 2;
        while (!std::isalpha(static_cast<unsigned char>(bytes[end]))) ++end;
        std::vector<int> n;
        std::string p = bytes.substr(i + 2, end - i - 2);
        for (std::size_t at = 0; at <= p.size();) {
          std::size_t semi = std::min(p.find(';', at), p.size());
          n.push_back(semi > at ? std::stoi(p.substr(at, semi - at)) : 0);
          at = semi + 1;
        }
        if (bytes[end] == 'H') row = n[0] - 1, col = n[1] - 1;
        if (bytes[end] == 'G') col = n[0] - 1;
        if (bytes[end] == 'm') {
          for (int v : n) {
            if (v == 0) fg = 7, bg = 0;
            if (fromAnsi.count(v)) fg = fromAnsi[v];
            if (fromAnsi.count(v - 10)) bg = fromAnsi[v - 10];
          }
        }
        i = end + 1;
        continue;
      }
      std::size_t len = 1;
      const auto lead = static_cast<unsigned char>(bytes[i]);
      if (lead >= 0xF0)
        len = 4;
      else if (lead >= 0xE0)
        len = 3;
      else if (lead >= 0xC0)
        len = 2;
      ASSERT_TRUE(row >= 0 && row < rows && col >= 0 && col < cols) << row << "," << col;
      const std::size_t at = static_cast<std::size_t>(row * cols + col);
      glyphs[at] = bytes.substr(i, len);
      fgs[at] = fg, bgs[at] = bg;
      i += len;
      ++col;
    }
  }
  void expectShows(const CellGrid& g) const {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < cols; ++c) {
        const TextCell& cell = g.at(c, r);
        const std::size_t at = static_cast<std::size_t>(r * cols + c);
        ASSERT_EQ(glyphs[at], display::glyphText(cell.glyph)) << r << "," << c;
        ASSERT_EQ(bgs[at], cell.bg) << r << "," << c;
        const bool blank = cell.glyph == ' ' || cell.glyph == kQuadrant;
        if (!blank) {
          ASSERT_EQ(fgs[at], cell.fg) << r << "," << c;
        }
      }
    }
  }
};

TEST(TextCells, ChangesReplayToTheNewGridAndACursorStepIsCheap) {
  startVga();
  gfx::setColor(15);
  gfx::rectangle(0, 10, 639, 479);
  gfx::setColor(12);
  gfx::line(0, 30, 639, 400);
  gfx::setTextJustify(gfx::kCenterText, gfx::kTopText);
  gfx::outTextXY(320, 0, "Chart of Adams Predictions { 1994 }");
  const CellGrid before = display::textCellChart(*gfx::activeFramebuffer(), 100, 30);
  ModelTerminal model(100, 30);
  model.run(display::renderCellGrid(nullptr, before, display::ColorDepth::Ansi16));
  model.expectShows(before);

  // A cursor step: an exclusive-or line appears at one column, a read-out changes.
  gfx::setWriteMode(gfx::kXorWrite);
  gfx::setColor(15);
  gfx::line(500, 80, 500, 439);
  gfx::setColor(15);
  gfx::outTextXY(605, 18, "7:36");
  const CellGrid after = display::textCellChart(*gfx::activeFramebuffer(), 100, 30);
  const std::string step = display::renderCellGrid(&before, after, display::ColorDepth::Palette256);
  EXPECT_LE(step.size(), 300u) << step;
  ModelTerminal again = model;
  again.run(display::renderCellGrid(&before, after, display::ColorDepth::Ansi16));
  again.expectShows(after);
  EXPECT_EQ(display::renderCellGrid(&after, after, display::ColorDepth::Ansi16), "");
  gfx::resetLibrary();
}

}  // namespace
