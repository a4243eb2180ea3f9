#include "display/text_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/cp437.h"
#include "display/resample.h"

namespace display {

namespace {

// The colour a picture pixel shows: in the two-colour mode, ink is white.
int shownColor(const gfx::Framebuffer& fb, uint8_t value) {
  return fb.colors == 2 ? (value != 0 ? 15 : 0) : value & 15;
}

// Why quadrants (2 x 2 pixels a cell) rather than sextants (2 x 3) or braille (2 x 4):
// - the quadrant blocks U+2596..U+259F are in the fonts terminals ship with (DejaVu Sans Mono,
//   Noto Sans Mono, the X fixed fonts xterm uses) and some terminals draw them themselves;
//   sextants (U+1FB00..) are in none of those fonts and show as boxes;
// - a quadrant cell paints all of it in two colours (foreground and background), so the
//   sun and moon bars stay solid bars of their colour; braille dots leave gaps, show one
//   colour a cell and look faint in most fonts.
// The texts, which need the resolution most, are written as characters anyway.
//
// Black is the background whenever a cell has any; otherwise the most frequent colour. The
// foreground is the most frequent other colour; a third or fourth colour is drawn in it, so a
// line crossing a bar stays visible.
TextCell quadrantCell(const std::array<int, 4>& q) {
  std::array<int, 16> counts{};
  for (int v : q) ++counts[static_cast<std::size_t>(v)];
  int bg = 0;
  if (counts[0] == 0)
    bg = static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
  int fg = -1;
  for (int c = 0; c < 16; ++c) {
    if (c == bg || counts[static_cast<std::size_t>(c)] == 0) continue;
    if (fg < 0 || counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(fg)])
      fg = c;
  }
  TextCell cell;
  cell.bg = static_cast<uint8_t>(bg);
  if (fg < 0) {
    cell.fg = cell.bg;
    return cell;
  }
  int mask = 0;
  for (int i = 0; i < 4; ++i)
    if (q[static_cast<std::size_t>(i)] != bg) mask |= 1 << i;
  cell.glyph = static_cast<uint16_t>(kQuadrant + mask);
  cell.fg = static_cast<uint8_t>(fg);
  return cell;
}

// The colour a text was drawn on: the most frequent colour in its box other than its own
// (the bar under the chart's black rise and set times), black when there is none. A text that
// would vanish on it gets light grey.
int textBackground(const gfx::Framebuffer& fb, const gfx::DrawnText& t, int ink) {
  std::array<int, 16> counts{};
  for (int y = std::max(t.top, 0); y <= std::min(t.bottom, fb.height - 1); ++y)
    for (int x = std::max(t.left, 0); x <= std::min(t.right, fb.width - 1); ++x)
      ++counts[static_cast<std::size_t>(shownColor(fb, fb.get(x, y)))];
  counts[static_cast<std::size_t>(ink)] = 0;
  int bg = 0;
  for (int c = 1; c < 16; ++c)
    if (counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(bg)]) bg = c;
  return bg == ink ? 7 : bg;
}

// How far a text may move up or down to a free row when its own row is taken there.
constexpr int kMaxRowShift = 3;

// Where a text is written on the grid.
struct Placed {
  int row = 0;
  long start = 0;           // the column of the text's first character, maybe off the grid
  int first = 0, last = 0;  // the columns it covers on the grid, first..last-1
  bool shown = false;
};

// Where fb.texts go on the grid, oldest first. Each goes to the row holding the middle of its
// box and the columns its justification gives about its anchor. Rows of text cells are far
// coarser than pixel rows (the chart's species names are 12 pixels apart, a cell of 80x25 on
// 480 lines is 19), so a text whose cells are taken moves to the nearest free row within
// kMaxRowShift; only when there is none do two texts overlap, and then the one drawn later is
// kept whole and the earlier one is dropped, as the later drawing covers the earlier on the
// screen too.
std::vector<Placed> placeTexts(const gfx::Framebuffer& fb, const CellGrid& grid) {
  const double cellWidth = static_cast<double>(fb.width) / grid.cols;
  const double cellHeight = static_cast<double>(fb.height) / grid.rows;
  std::vector<Placed> placed(fb.texts.size());
  std::vector<int> owner(grid.cells.size(), -1);
  const auto ownerAt = [&](int col, int row) -> int& {
    return owner[static_cast<std::size_t>(row) * static_cast<std::size_t>(grid.cols) +
                 static_cast<std::size_t>(col)];
  };
  // Free, and with a blank cell on each side, so that two texts never run together.
  const auto isFree = [&](int row, int first, int last) {
    for (int c = std::max(first - 1, 0); c < std::min(last + 1, grid.cols); ++c)
      if (ownerAt(c, row) >= 0) return false;
    return true;
  };
  for (std::size_t i = 0; i < fb.texts.size(); ++i) {
    const gfx::DrawnText& t = fb.texts[i];
    const int length = static_cast<int>(t.text.size());
    long start = 0;
    if (t.horizontal == 0) {
      start = std::lround(t.left / cellWidth);
    } else if (t.horizontal == 2) {
      start = std::lround((t.right + 1) / cellWidth) - length;
    } else {
      start = std::lround((t.left + t.right + 1) / 2.0 / cellWidth - length / 2.0);
    }
    // A text inside the screen stays whole where its characters are wider than its pixels
    // (the small font of 200-line screens); one that reaches past an edge is cut there.
    if (t.right < fb.width && start + length > grid.cols)
      start = std::max(0L, static_cast<long>(grid.cols - length));
    if (t.left >= 0 && start < 0) start = 0;
    const int row = static_cast<int>(std::floor((t.top + t.bottom + 1) / 2.0 / cellHeight));
    const int first = static_cast<int>(std::clamp(start, 0L, static_cast<long>(grid.cols)));
    const int last = static_cast<int>(std::clamp(start + length, 0L, static_cast<long>(grid.cols)));
    if (row < 0 || row >= grid.rows || first >= last) continue;
    int chosen = -1;
    for (int shift = 0; shift <= kMaxRowShift && chosen < 0; ++shift) {
      for (int r : {row + shift, row - shift}) {
        if (r >= 0 && r < grid.rows && isFree(r, first, last)) {
          chosen = r;
          break;
        }
      }
    }
    if (chosen < 0) {
      chosen = row;
      for (int c = first; c < last; ++c) {
        const int earlier = ownerAt(c, row);
        if (earlier < 0) continue;
        Placed& p = placed[static_cast<std::size_t>(earlier)];
        p.shown = false;
        for (int k = p.first; k < p.last; ++k) ownerAt(k, p.row) = -1;
      }
    }
    placed[i] = {chosen, start, first, last, true};
    for (int c = first; c < last; ++c) ownerAt(c, chosen) = static_cast<int>(i);
  }
  return placed;
}

// The screen without the pixels of the texts that are written as characters: each text's
// ink inside its box becomes the colour it was drawn on.
gfx::Framebuffer withoutTexts(const gfx::Framebuffer& fb, const std::vector<Placed>& placed,
                              const std::vector<int>& backgrounds) {
  gfx::Framebuffer out;
  out.width = fb.width, out.height = fb.height, out.colors = fb.colors;
  out.pixels = fb.pixels;
  for (std::size_t i = 0; i < fb.texts.size(); ++i) {
    if (!placed[i].shown) continue;
    const gfx::DrawnText& t = fb.texts[i];
    const int ink = shownColor(fb, static_cast<uint8_t>(t.color));
    const auto bg = static_cast<uint8_t>(fb.colors == 2 ? (backgrounds[i] != 0) : backgrounds[i]);
    for (int y = std::max(t.top, 0); y <= std::min(t.bottom, fb.height - 1); ++y) {
      for (int x = std::max(t.left, 0); x <= std::min(t.right, fb.width - 1); ++x) {
        uint8_t& p = out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(fb.width) +
                                static_cast<std::size_t>(x)];
        if (shownColor(fb, p) == ink) p = bg;
      }
    }
  }
  return out;
}

// The colour of a line drawn across the text after it (the chart's cursor), for each
// character of the text; -1 where there is none. Such a line leaves no pixel of the text's own
// colour in its pixel column (exclusive-or turns them, a copy covers them), while a line the
// text was written over keeps the text's pixels.
std::vector<int> linesAcross(const gfx::Framebuffer& fb, const gfx::DrawnText& t, int ink, int bg) {
  const std::size_t length = t.text.size();
  std::vector<int> lines(length, -1);
  const int top = std::max(t.top, 0), bottom = std::min(t.bottom, fb.height - 1);
  const int width = t.right - t.left + 1;
  if (bottom < top || width <= 0) return lines;
  for (int x = std::max(t.left, 0); x <= std::min(t.right, fb.width - 1); ++x) {
    std::array<int, 16> counts{};
    for (int y = top; y <= bottom; ++y)
      ++counts[static_cast<std::size_t>(shownColor(fb, fb.get(x, y)))];
    if (counts[static_cast<std::size_t>(ink)] != 0) continue;
    int c = 0;
    for (int k = 1; k < 16; ++k)
      if (counts[static_cast<std::size_t>(k)] > counts[static_cast<std::size_t>(c)]) c = k;
    if (c == bg || 2 * counts[static_cast<std::size_t>(c)] < bottom - top + 1) continue;
    const auto index =
        static_cast<std::size_t>(static_cast<long>(x - t.left) * static_cast<long>(length) / width);
    if (index < length) lines[index] = c;
  }
  return lines;
}

void writeTexts(const gfx::Framebuffer& fb, const std::vector<Placed>& placed,
                const std::vector<int>& backgrounds, CellGrid& grid) {
  for (std::size_t i = 0; i < fb.texts.size(); ++i) {
    const Placed& p = placed[i];
    if (!p.shown) continue;
    const gfx::DrawnText& t = fb.texts[i];
    const int ink = shownColor(fb, static_cast<uint8_t>(t.color));
    const int bg = backgrounds[i];
    const std::vector<int> lines = linesAcross(fb, t, ink, bg);
    for (int c = p.first; c < p.last; ++c) {
      const auto index = static_cast<std::size_t>(c - p.start);
      TextCell& cell = grid.at(c, p.row);
      cell.glyph = static_cast<uint8_t>(t.text[index]);
      cell.fg = static_cast<uint8_t>(ink);
      cell.bg = static_cast<uint8_t>(bg);
      // A line across the character: the cell in the line's colour, so the cursor stays a
      // whole column of cells.
      if (lines[index] >= 0) {
        cell.bg = static_cast<uint8_t>(lines[index]);
        if (cell.bg == ink) cell.fg = static_cast<uint8_t>(ink == 0 ? 15 : 0);
      }
    }
  }
}

bool isAscii(uint16_t glyph) {
  return glyph < kQuadrant && glyph >= 32 && glyph < 127;
}

}  // namespace

CellGrid::CellGrid(int c, int r)
    : cols(std::max(c, 0)),
      rows(std::max(r, 0)),
      cells(static_cast<std::size_t>(cols) * static_cast<std::size_t>(rows)) {}

CellGrid textCellChart(const gfx::Framebuffer& fb, int cols, int rows) {
  CellGrid grid(cols, rows);
  if (grid.cols == 0 || grid.rows == 0 || fb.width <= 0 || fb.height <= 0) return grid;
  const std::vector<Placed> placed = placeTexts(fb, grid);
  std::vector<int> backgrounds(fb.texts.size());
  for (std::size_t i = 0; i < fb.texts.size(); ++i)
    backgrounds[i] =
        textBackground(fb, fb.texts[i], shownColor(fb, static_cast<uint8_t>(fb.texts[i].color)));
  const int width = 2 * grid.cols;
  const std::vector<uint8_t> pic =
      resample(fb.texts.empty() ? fb : withoutTexts(fb, placed, backgrounds), width, 2 * grid.rows);
  const auto at = [&](int x, int y) {
    return shownColor(fb, pic[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                              static_cast<std::size_t>(x)]);
  };
  for (int r = 0; r < grid.rows; ++r)
    for (int c = 0; c < grid.cols; ++c)
      grid.at(c, r) = quadrantCell(
          {at(2 * c, 2 * r), at(2 * c + 1, 2 * r), at(2 * c, 2 * r + 1), at(2 * c + 1, 2 * r + 1)});
  writeTexts(fb, placed, backgrounds, grid);
  return grid;
}

std::string glyphText(uint16_t glyph) {
  if (glyph >= kQuadrant) return std::string(quadrantUtf8(glyph - kQuadrant));
  return std::string(cp437ToUtf8(static_cast<uint8_t>(glyph)));
}

std::string renderCellGrid(const CellGrid* previous, const CellGrid& next,
                           const TerminalColors& colors, const OutputCharset* charset) {
  std::string out;
  const bool all =
      previous == nullptr || previous->cols != next.cols || previous->rows != next.rows;
  // Where the terminal's cursor is (-1: unknown) and its colours (-1: unknown).
  // Monochrome keeps in fg the cell whose look was sent last, colour in pen its text colour.
  int atRow = -1, atCol = -1, fg = -1, bg = -1;
  std::string pen = "-";
  if (all) out += "\x1b[0m";
  for (int r = 0; r < next.rows; ++r) {
    for (int c = 0; c < next.cols; ++c) {
      const TextCell& cell = next.at(c, r);
      if (!all && previous->at(c, r) == cell) continue;
      if (atRow != r || atCol != c) {
        if (atRow == r) {
          out += "\x1b[" + std::to_string(c + 1) + "G";
        } else if (atRow >= 0 && atRow + 1 == r) {
          // Line feed (no carriage return in raw mode) and the column: a column of cells, such
          // as the chart's cursor, costs a few bytes a cell.
          out += "\n\x1b[" + std::to_string(c + 1) + "G";
        } else {
          out += "\x1b[" + std::to_string(r + 1) + ";" + std::to_string(c + 1) + "H";
        }
      }
      // A blank shows only its background.
      const bool blank = cell.glyph == ' ' || cell.glyph == kQuadrant;
      if (colors.depth == ColorDepth::Monochrome) {
        // Pixels of any colour are ink; a text on a coloured background is reversed.
        const int shownBg = cell.glyph >= kQuadrant ? 0 : cell.bg;
        const int key = (cell.glyph >= kQuadrant ? 1 : 0) * 256 + shownBg * 16 + cell.fg;
        if (key != fg) {
          out += "\x1b[";
          out += monochromeParameters(cell.glyph >= kQuadrant ? 7 : cell.fg, shownBg);
          out += 'm';
          fg = key;
        }
      } else {
        // A text's colour is kept readable on its background; a pixel keeps its colour.
        std::string ink;
        if (!blank) {
          if (cell.glyph >= kQuadrant)
            appendColorParameters(ink, cell.fg, false, colors.depth);
          else
            appendTextForeground(ink, cell.fg, cell.bg, colors);
        }
        const bool fgChanges = !blank && ink != pen;
        const bool bgChanges = cell.bg != bg;
        if (fgChanges || bgChanges) {
          out += "\x1b[";
          if (fgChanges) out += ink;
          if (fgChanges && bgChanges) out += ';';
          if (bgChanges) appendColorParameters(out, cell.bg, true, colors.depth);
          out += 'm';
          if (fgChanges) pen = ink;
          bg = cell.bg;
        }
      }
      if (charset == nullptr) {
        out += glyphText(cell.glyph);
      } else if (cell.glyph >= kQuadrant) {
        out += charset->quadrants[static_cast<std::size_t>(cell.glyph - kQuadrant) & 15];
      } else {
        out += charset->cp437[cell.glyph & 0xFF];
      }
      // After anything but ASCII the terminal may have drawn another width: address again.
      atRow = r;
      atCol = isAscii(cell.glyph) && c + 1 < next.cols ? c + 1 : -1;
    }
  }
  return out;
}

}  // namespace display
