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
// (the bar under the chart's black rise and set times), black when there is none. Where the
// text would be faint on it (under kMinimumTextOnPicture, as the moon's yellow label on the
// curve's white), the better of black and light grey.
int textBackground(const gfx::Framebuffer& fb, const gfx::DrawnText& t, int ink) {
  std::array<int, 16> counts{};
  for (int y = std::max(t.top, 0); y <= std::min(t.bottom, fb.height - 1); ++y)
    for (int x = std::max(t.left, 0); x <= std::min(t.right, fb.width - 1); ++x)
      ++counts[static_cast<std::size_t>(shownColor(fb, fb.get(x, y)))];
  counts[static_cast<std::size_t>(ink)] = 0;
  int bg = 0;
  for (int c = 1; c < 16; ++c)
    if (counts[static_cast<std::size_t>(c)] > counts[static_cast<std::size_t>(bg)]) bg = c;
  const auto contrast = [&](int c) {
    return contrastRatio(kPalette[static_cast<std::size_t>(ink)],
                         kPalette[static_cast<std::size_t>(c)]);
  };
  if (contrast(bg) >= kMinimumTextOnPicture) return bg;
  return contrast(0) >= contrast(7) ? 0 : 7;
}

// How far a text moves down to a free row when its own row is taken there.
constexpr int kMaxRowShift = 3;

// Where a text is written on the grid.
struct Placed {
  int row = 0;
  long start = 0;           // the column of the text's first character, maybe off the grid
  int first = 0, last = 0;  // the columns it covers on the grid, first..last-1
  bool shown = false;
};

// Lays fb.texts out on the grid's rows. Rows of text cells are far coarser than pixel rows
// (the chart's species names are 12 pixels apart, a cell of 80x25 on 480 lines is 19; its
// moon, sun and illumination lines share two rows at 80x24), so texts that would share cells
// are spread over neighbouring rows, keeping their order: a text never ends above one that is
// drawn above it. Each goes to the row holding the middle of its box and the columns its
// justification gives about its anchor; taken there, it moves down to the nearest free row
// within kMaxRowShift, and where there is none (the bottom of the grid) it takes the lowest of
// those rows and pushes the texts in its way up, as far as they must go.
class TextLayout {
 public:
  TextLayout(const gfx::Framebuffer& fb, const CellGrid& grid)
      : fb_(fb),
        grid_(grid),
        placed_(fb.texts.size()),
        middle_(fb.texts.size()),
        owner_(grid.cells.size(), -1) {}

  std::vector<Placed> run() {
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < fb_.texts.size(); ++i)
      if (anchor(i)) order.push_back(i);
    // From the top of the screen down, and each line from left to right.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
      if (middle_[a] != middle_[b]) return middle_[a] < middle_[b];
      return placed_[a].first < placed_[b].first;
    });
    for (std::size_t i : order) placeDown(i);
    return placed_;
  }

 private:
  // The text's natural row and columns; false when it lies off the grid.
  bool anchor(std::size_t i) {
    const gfx::DrawnText& t = fb_.texts[i];
    const double cellWidth = static_cast<double>(fb_.width) / grid_.cols;
    const double cellHeight = static_cast<double>(fb_.height) / grid_.rows;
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
    if (t.right < fb_.width && start + length > grid_.cols)
      start = std::max(0L, static_cast<long>(grid_.cols - length));
    if (t.left >= 0 && start < 0) start = 0;
    middle_[i] = (t.top + t.bottom + 1) / 2.0;
    const int row = static_cast<int>(std::floor(middle_[i] / cellHeight));
    const int first = static_cast<int>(std::clamp(start, 0L, static_cast<long>(grid_.cols)));
    const int last =
        static_cast<int>(std::clamp(start + length, 0L, static_cast<long>(grid_.cols)));
    if (row < 0 || row >= grid_.rows || first >= last) return false;
    placed_[i] = {row, start, first, last, false};
    return true;
  }

  int& ownerAt(int col, int row) {
    return owner_[static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_.cols) +
                  static_cast<std::size_t>(col)];
  }
  // The texts in the way of text i on row r: on its columns, or on the blank cell kept on
  // each side so that two texts never run together.
  std::vector<int> inTheWay(std::size_t i, int r) {
    std::vector<int> found;
    const Placed& p = placed_[i];
    for (int c = std::max(p.first - 1, 0); c < std::min(p.last + 1, grid_.cols); ++c) {
      const int o = ownerAt(c, r);
      if (o >= 0 && std::find(found.begin(), found.end(), o) == found.end()) found.push_back(o);
    }
    return found;
  }
  void put(std::size_t i, int r) {
    Placed& p = placed_[i];
    p.row = r;
    p.shown = true;
    for (int c = p.first; c < p.last; ++c) ownerAt(c, r) = static_cast<int>(i);
  }
  void lift(int o) {
    Placed& p = placed_[static_cast<std::size_t>(o)];
    for (int c = p.first; c < p.last; ++c) ownerAt(c, p.row) = -1;
    p.shown = false;
  }

  // Text i from its own row down, but below every text drawn above it (or earlier on its
  // line) that shares its columns.
  void placeDown(std::size_t i) {
    slideAlongItsLine(i);
    const int natural = placed_[i].row;
    int start = natural;
    for (std::size_t o = 0; o < placed_.size(); ++o)
      if (o != i && placed_[o].shown && sharesColumns(i, o))
        start = std::max(start, placed_[o].row + 1);
    const int lowest = std::min(std::max(start, natural + kMaxRowShift), grid_.rows - 1);
    for (int r = start; r <= lowest; ++r) {
      if (inTheWay(i, r).empty()) {
        put(i, r);
        return;
      }
    }
    pushInto(i, lowest);
  }
  // A text that runs into the one before it on its own line (the chart's bar labels are a
  // few pixels apart, less than a cell) moves right to leave one blank cell, where the grid has
  // room; it stays on its line instead of dropping a row.
  void slideAlongItsLine(std::size_t i) {
    Placed& p = placed_[i];
    for (int step = 0; step < 4; ++step) {
      const std::vector<int> way = inTheWay(i, p.row);
      if (way.empty()) return;
      int after = -1;
      for (int o : way) {
        const Placed& q = placed_[static_cast<std::size_t>(o)];
        if (middle_[static_cast<std::size_t>(o)] != middle_[i] || q.first > p.first) return;
        after = std::max(after, q.last + 1);
      }
      const int shift = after - p.first;
      if (shift <= 0 || shift > 2 || p.last + shift > grid_.cols) return;
      p.start += shift, p.first += shift, p.last += shift;
    }
  }
  bool sharesColumns(std::size_t i, std::size_t o) const {
    return placed_[o].first <= placed_[i].last && placed_[i].first <= placed_[o].last;
  }
  // Puts text i on row r, moving the texts in its way (all above it in order) up a row, and
  // with each the rest of its line on that row, so that a line's label stays beside its
  // times.
  void pushInto(std::size_t i, int r) {
    std::vector<int> moved = inTheWay(i, r);
    for (std::size_t k = 0; k < moved.size(); ++k) {
      const Placed& o = placed_[static_cast<std::size_t>(moved[k])];
      for (std::size_t m = 0; m < placed_.size(); ++m)
        if (placed_[m].shown && placed_[m].row == o.row &&
            middle_[m] == middle_[static_cast<std::size_t>(moved[k])] &&
            std::find(moved.begin(), moved.end(), static_cast<int>(m)) == moved.end())
          moved.push_back(static_cast<int>(m));
    }
    for (int o : moved) lift(o);
    put(i, r);
    for (int o : moved) {
      // Off the top of the grid a text is not shown.
      if (r > 0) pushInto(static_cast<std::size_t>(o), r - 1);
    }
  }

  const gfx::Framebuffer& fb_;
  const CellGrid& grid_;
  std::vector<Placed> placed_;
  std::vector<double> middle_;
  std::vector<int> owner_;
};

std::vector<Placed> placeTexts(const gfx::Framebuffer& fb, const CellGrid& grid) {
  return TextLayout(fb, grid).run();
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
      // The character keeps kMinimumTextOnPicture on it, in black or white where its own
      // colour would not.
      if (lines[index] >= 0) {
        cell.bg = static_cast<uint8_t>(lines[index]);
        const Rgb line = kPalette[cell.bg];
        if (contrastRatio(kPalette[static_cast<std::size_t>(ink)], line) < kMinimumTextOnPicture)
          cell.fg = contrastRatio(kPalette[0], line) >= contrastRatio(kPalette[15], line) ? 0 : 15;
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

std::vector<TextPlace> textPlaces(const gfx::Framebuffer& fb, int cols, int rows) {
  const CellGrid grid(cols, rows);
  std::vector<TextPlace> out(fb.texts.size());
  if (grid.cols == 0 || grid.rows == 0 || fb.width <= 0 || fb.height <= 0) return out;
  const std::vector<Placed> placed = placeTexts(fb, grid);
  for (std::size_t i = 0; i < placed.size(); ++i)
    if (placed[i].shown) out[i] = {placed[i].row, placed[i].start};
  return out;
}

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
