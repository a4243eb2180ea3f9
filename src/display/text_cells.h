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

/// The contrast (WCAG) a text of the chart keeps against the cells it is written on.
inline constexpr double kMinimumTextOnPicture = 3.0;

/// Where a text of fb.texts is written on a grid: its row and the first grid column of its
/// first character (which may lie off the grid's left edge); row -1 when it is not shown.
struct TextPlace {
  int row = -1;
  long start = 0;
};

/// The places of fb.texts on a grid of cols x rows, in their order. Each text is shown whole
/// where it lies inside the screen, no two texts share or touch a cell, and a text drawn below
/// another on the screen (or later on the same line) that shares its columns is never written
/// above it: crowded texts move down to the nearest free rows, and at the bottom push the texts
/// above them up, a line's texts together.
std::vector<TextPlace> textPlaces(const gfx::Framebuffer& fb, int cols, int rows);

// fb over cols x rows cells. Each cell shows 2 x 2 picture pixels (reduced as resample()
// reduces: thin lines survive) in two colours; each text of fb.texts is written in its colour
// where textPlaces() puts it, on the colour it was drawn on (black or light grey where that
// colour would leave it under kMinimumTextOnPicture).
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
