#pragma once
// The graphics screen in text cells, for terminals without an image protocol: the pixels as
// quadrant blocks, and every text the graphics library drew as real characters, so that each
// time, label and name can be read (and copied, and seen by tmux capture-pane).

#include <cstdint>
#include <string>
#include <vector>

#include "display/output_charset.h"
#include "display/terminal_colors.h"
#include "gfx/framebuffer.h"

namespace display {

// A glyph value from kQuadrant up is a quadrant block: bit 0 the top left quarter is in the
// foreground colour, bit 1 top right, bit 2 bottom left, bit 3 bottom right.
inline constexpr uint16_t kQuadrant = 0x100;

// One terminal cell. Below kQuadrant the glyph is a code page 437 character.
struct TextCell {
  uint16_t glyph = ' ';
  uint8_t fg = 0;
  uint8_t bg = 0;
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

struct CellGrid {
  int cols = 0;
  int rows = 0;
  std::vector<TextCell> cells;  // row after row

  CellGrid() = default;
  CellGrid(int c, int r);
  TextCell& at(int col, int row) {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                 static_cast<std::size_t>(col)];
  }
  const TextCell& at(int col, int row) const {
    return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(cols) +
                 static_cast<std::size_t>(col)];
  }
};

// fb over cols x rows cells. Each cell shows 2 x 2 picture pixels (reduced as resample()
// reduces: thin lines survive) in two colours; each text of fb.texts is written in its colour
// at the cell nearest its anchor, on the colour it was drawn on.
CellGrid textCellChart(const gfx::Framebuffer& fb, int cols, int rows);

// The UTF-8 text of a glyph.
std::string glyphText(uint16_t glyph);

// The bytes that turn a terminal showing `previous` into one showing `next`: only the cells
// that differ, or every cell when there is no previous grid of the same size.
// Characters go out as UTF-8, or through charset when it is given. A text keeps 4.5:1
// against its background (appendTextForeground); pixels keep their colours.
std::string renderCellGrid(const CellGrid* previous, const CellGrid& next,
                           const TerminalColors& colors, const OutputCharset* charset = nullptr);

}  // namespace display
