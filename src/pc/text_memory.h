#pragma once
// The 80x25 text screen of the emulated PC and the video services that work on it.

#include <array>
#include <cstddef>
#include <cstdint>

namespace pc {

inline constexpr int kScreenRows = 25;
inline constexpr int kScreenCols = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t attr = 0x07;
  friend bool operator==(const Cell&, const Cell&) = default;
};

struct CursorShape {
  int start = 6;
  int end = 7;
  friend bool operator==(const CursorShape&, const CursorShape&) = default;
};

class TextMemory {
 public:
  using Cells = std::array<Cell, kScreenRows * kScreenCols>;

  TextMemory() = default;

  // Cells in screen order: row r starts at index r * 80.
  Cells& cells() { return cells_; }
  const Cells& cells() const { return cells_; }
  Cell& at(int row, int col) { return cells_[static_cast<std::size_t>(row * kScreenCols + col)]; }
  const Cell& at(int row, int col) const {
    return cells_[static_cast<std::size_t>(row * kScreenCols + col)];
  }
  static bool onScreen(int row, int col) {
    return row >= 0 && row < kScreenRows && col >= 0 && col < kScreenCols;
  }

  // Set and read the cursor of page 0. Any position may be set (captions park the cursor on
  // row 30); writes at an off-screen cursor are dropped.
  void setCursor(int row, int col);
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }

  // Writes the character and attribute count times from the cursor, running on into the next
  // rows like the BIOS does, and stopping at the end of the screen. The cursor does not move.
  void writeCharAttr(uint8_t ch, uint8_t attr, int count);

  // Scrolls the rectangle up (or down) by lines, filling the freed rows with blanks in attr;
  // 0 lines (or more lines than the rectangle has) clears it. The rectangle is clipped.
  void scrollUp(int lines, int top, int left, int bottom, int right, uint8_t attr);
  void scrollDown(int lines, int top, int left, int bottom, int right, uint8_t attr);

  // 3 (80x25 colour) unless a monochrome mode was selected.
  int videoMode() const { return videoMode_; }
  void setVideoMode(int mode) { videoMode_ = mode; }

  void setCursorShape(int start, int end) { shape_ = {start, end}; }
  CursorShape cursorShape() const { return shape_; }
  // Hidden when the start line has bit 5 set or the cursor lies off the screen.
  bool cursorVisible() const {
    return (shape_.start & 0x20) == 0 && onScreen(cursorRow_, cursorCol_);
  }

  // The rows of the window on top (its shadow included), which a terminal that cannot show
  // every row must keep in sight; -1 and -1 when no window is open.
  void setFocusRows(int top, int bottom) { focusTop_ = top, focusBottom_ = bottom; }
  int focusTop() const { return focusTop_; }
  int focusBottom() const { return focusBottom_; }

 private:
  Cells cells_{};
  int cursorRow_ = 0;
  int cursorCol_ = 0;
  int videoMode_ = 3;
  CursorShape shape_{};
  int focusTop_ = -1;
  int focusBottom_ = -1;
};

}  // namespace pc
