#include "term/presenter.h"

#include <algorithm>
#include <cstdio>

#include "display/cp437.h"
#include "display/terminal_colors.h"

namespace term {

namespace {

void appendNumber(std::string& out, int n) {
  out += std::to_string(n);
}

void appendColour(std::string& out, int pc, bool background, display::ColorDepth depth) {
  display::appendColorParameters(out, pc, background, depth);
}

void moveTo(std::string& out, int row, int col) {
  out += "\x1b[";
  appendNumber(out, row + 1);
  out += ';';
  appendNumber(out, col + 1);
  out += 'H';
}

std::string_view glyphOf(uint8_t ch, const display::OutputCharset* charset) {
  return charset ? std::string_view(charset->cp437[ch]) : display::cp437ToUtf8(ch);
}

std::string cursorShapeSequence(const pc::CursorShape& shape) {
  // Blinking block for a cursor that starts in the upper half of the cell, else blinking
  // underline (the usual 6-7 shape).
  return shape.start < 4 ? "\x1b[1 q" : "\x1b[3 q";
}

}  // namespace

ScreenImage ScreenImage::of(const pc::TextMemory& text) {
  ScreenImage image;
  image.cells = text.cells();
  image.cursorRow = text.cursorRow();
  image.cursorCol = text.cursorCol();
  image.shape = text.cursorShape();
  image.cursorVisible = text.cursorVisible();
  image.videoMode = text.videoMode();
  image.focusTop = text.focusTop();
  image.focusBottom = text.focusBottom();
  return image;
}

int viewTop(const ScreenImage& image, int rows) {
  rows = std::clamp(rows, kMinimumRows, pc::kScreenRows);
  const int last = pc::kScreenRows - rows;  // the lowest first row
  // The window on top down to its bottom, but never past its own top line.
  int top = 0;
  if (image.focusTop >= 0 && image.focusBottom >= rows)
    top = std::min(image.focusBottom - rows + 1, image.focusTop);
  // The cursor always in sight; a hidden one too while it lies in the window on top, where
  // the window left it at the row it works on (a list's highlighted item).
  const int row = image.cursorRow;
  const bool inWindow = image.focusTop >= 0 && row >= image.focusTop && row <= image.focusBottom;
  if ((image.cursorVisible || inWindow) && row >= 0 && row < pc::kScreenRows)
    top = std::clamp(top, row - rows + 1, row);
  return std::clamp(top, 0, last);
}

ScreenImage viewOf(const ScreenImage& image, int top, int rows) {
  rows = std::clamp(rows, kMinimumRows, pc::kScreenRows);
  ScreenImage view = image;
  for (int r = 0; r < pc::kScreenRows; ++r)
    for (int c = 0; c < pc::kScreenCols; ++c)
      view.cells[static_cast<std::size_t>(r * pc::kScreenCols + c)] =
          r < rows ? image.cells[static_cast<std::size_t>((r + top) * pc::kScreenCols + c)]
                   : pc::Cell{' ', 0x07};
  // ▲ and ▼, black on light grey, in the last column next to each hidden edge.
  const auto mark = [&](int row, uint8_t arrow) {
    view.cells[static_cast<std::size_t>(row * pc::kScreenCols + pc::kScreenCols - 1)] =
        pc::Cell{arrow, 0x70};
  };
  if (top > 0) mark(0, 0x1E);
  if (top + rows < pc::kScreenRows) mark(rows - 1, 0x1F);
  view.cursorRow = image.cursorRow - top;
  if (view.cursorRow < 0 || view.cursorRow >= rows) view.cursorVisible = false;
  return view;
}

std::string sgrForAttribute(uint8_t attr, const display::TerminalColors& colors, int videoMode) {
  std::string out = "\x1b[";
  const bool blink = (attr & 0x80) != 0;
  if (colors.depth == display::ColorDepth::Monochrome) {
    // No colour at all: the attribute read as a monochrome adapter reads it, in the
    // terminal's own colours.
    const int pattern = attr & 0x77;
    if (pattern == 0x00) {
      out += "0;8";
    } else if (pattern == 0x70) {
      out += "0;7";
    } else {
      out += (attr & 0x08) ? "0;1" : "0";
      if ((attr & 0x07) == 0x01) out += ";4";
    }
  } else {
    int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
    bool underline = false;
    if (videoMode == 7) {
      // Monochrome adapter: only a few attribute patterns mean something.
      const int pattern = attr & 0x77;
      if (pattern == 0x00) {
        fg = bg = 0;
      } else if (pattern == 0x70) {
        fg = 0, bg = 7;
      } else {
        fg = (attr & 0x08) ? 15 : 7, bg = 0;
        underline = (attr & 0x07) == 0x01;
      }
    }
    out += "0;";
    display::appendTextForeground(out, fg, bg, colors);
    out += ';';
    appendColour(out, bg, true, colors.depth);
    if (underline) out += ";4";
  }
  if (blink) out += ";5";
  out += 'm';
  return out;
}

std::string renderEnlargeRequest(const RenderOptions& options) {
  char text[160];
  std::snprintf(text, sizeof text, "Please enlarge the terminal to %dx%d (it is %dx%d).",
                pc::kScreenCols, kMinimumRows, options.termCols, options.termRows);
  std::string line = text;
  if (options.termCols > 0 && static_cast<int>(line.size()) > options.termCols)
    line.resize(static_cast<std::size_t>(options.termCols));
  return "\x1b[0m\x1b[?25l\x1b[H\x1b[2J" + line;
}

std::string renderFrame(const ScreenImage* previous, const ScreenImage& next,
                        const RenderOptions& options) {
  std::string out;
  // Every cell is drawn after a clear: the terminal's default colours need not be the PC's.
  if (!previous) out += "\x1b[0m\x1b[H\x1b[2J";
  const bool sameMode = previous && previous->videoMode == next.videoMode;

  // What the terminal's own cursor and pen are known to be; -1 is unknown.
  int atRow = -1, atCol = -1;
  int pen = -1;
  bool drewCells = false;
  const auto cellAt = [&](const ScreenImage& img, int row, int col) {
    return img.cells[static_cast<std::size_t>(row * pc::kScreenCols + col)];
  };
  const auto changed = [&](int row, int col) {
    if (!sameMode) return true;
    return !(cellAt(*previous, row, col) == cellAt(next, row, col));
  };

  const int rows = std::min(pc::kScreenRows, std::max(options.termRows, 0));
  for (int row = 0; row < rows; ++row) {
    for (int col = 0; col < pc::kScreenCols; ++col) {
      const pc::Cell cell = cellAt(next, row, col);
      if (previous && !changed(row, col)) continue;
      if (atRow != row || atCol != col) {
        // A short gap of plain characters in the current pen is cheaper to write again.
        bool filled = false;
        if (atRow == row && atCol >= 0 && col > atCol && col - atCol <= 3) {
          filled = true;
          for (int c = atCol; c < col; ++c) {
            const pc::Cell gap = cellAt(next, row, c);
            if (glyphOf(gap.ch, options.charset).size() != 1 || gap.attr != pen) filled = false;
          }
          if (filled)
            for (int c = atCol; c < col; ++c)
              out += glyphOf(cellAt(next, row, c).ch, options.charset);
        }
        if (!filled) moveTo(out, row, col);
      }
      if (cell.attr != pen) {
        out += sgrForAttribute(cell.attr, options.colors, next.videoMode);
        pen = cell.attr;
      }
      const std::string_view glyph = glyphOf(cell.ch, options.charset);
      out += glyph;
      drewCells = true;
      // After a character the terminal may draw at another width, address the next cell.
      atRow = row;
      atCol = glyph.size() == 1 && col + 1 < pc::kScreenCols ? col + 1 : -1;
    }
  }

  const bool cursorMoved =
      !previous || previous->cursorRow != next.cursorRow || previous->cursorCol != next.cursorCol;
  if (next.cursorVisible) {
    if (drewCells || cursorMoved || !previous->cursorVisible) {
      if (atRow != next.cursorRow || atCol != next.cursorCol)
        moveTo(out, next.cursorRow, next.cursorCol);
    }
    if (!previous || previous->shape != next.shape || !previous->cursorVisible)
      out += cursorShapeSequence(next.shape);
    if (!previous || !previous->cursorVisible) out += "\x1b[?25h";
  } else if (!previous || previous->cursorVisible) {
    out += "\x1b[?25l";
  }
  return out;
}

std::string Presenter::update(const pc::TextMemory& text, const RenderOptions& options) {
  if (options.termCols < pc::kScreenCols || options.termRows < kMinimumRows) {
    if (requestShown_ && requestCols_ == options.termCols && requestRows_ == options.termRows)
      return {};
    shown_.reset();
    requestShown_ = true;
    requestCols_ = options.termCols;
    requestRows_ = options.termRows;
    return renderEnlargeRequest(options);
  }
  requestShown_ = false;
  ScreenImage next = ScreenImage::of(text);
  int top = -1;
  if (options.termRows < pc::kScreenRows) {
    top = viewTop(next, options.termRows);
    next = viewOf(next, top, options.termRows);
  }
  // Another view moves every row: draw it all.
  if (top != shownTop_) shown_.reset();
  shownTop_ = top;
  if (shown_ && *shown_ == next) return {};
  std::string out = renderFrame(shown_ ? &*shown_ : nullptr, next, options);
  shown_ = std::move(next);
  return out;
}

}  // namespace term
