/*
 * Works on one flat array of cells, row after row, that writes and scrolls change in place. A
 * write starts at the stored cursor and leaves it where it was; the scrolls take their own
 * rectangle, cut it to the screen and ignore the cursor.
 */
#include "pc/text_memory.h"

#include <algorithm>

namespace pc {

void TextMemory::setCursor(int row, int col) {
  cursorRow_ = row;
  cursorCol_ = col;
}

void TextMemory::writeCharAttr(uint8_t ch, uint8_t attr, int count) {
  if (!onScreen(cursorRow_, cursorCol_) || count <= 0) return;
  const int start = cursorRow_ * kScreenCols + cursorCol_;
  // With the cursor at row 24, column 78 and a count of 5, start is 1998 and the end is cut from
  // 2003 to 2000, so two cells are written.
  const int end = std::min(start + count, kScreenRows * kScreenCols);
  for (int i = start; i < end; ++i) cells_[static_cast<size_t>(i)] = Cell{ch, attr};
}

namespace {

struct Rect {
  int top, left, bottom, right;
  bool empty() const { return top > bottom || left > right; }
};

Rect clip(int top, int left, int bottom, int right) {
  return Rect{std::max(top, 0), std::max(left, 0), std::min(bottom, kScreenRows - 1),
              std::min(right, kScreenCols - 1)};
}

}  // namespace

void TextMemory::scrollUp(int lines, int top, int left, int bottom, int right, uint8_t attr) {
  const Rect r = clip(top, left, bottom, right);
  if (r.empty()) return;
  const int height = r.bottom - r.top + 1;
  // With lines equal to the height, no row has a source inside the rectangle, so every row becomes
  // blanks.
  if (lines <= 0 || lines > height) lines = height;
  // Rows go top down because each copies from a row below it, which must not have been overwritten
  // yet.
  for (int row = r.top; row <= r.bottom; ++row) {
    const int from = row + lines;
    for (int col = r.left; col <= r.right; ++col)
      at(row, col) = from <= r.bottom ? at(from, col) : Cell{' ', attr};
  }
}

void TextMemory::scrollDown(int lines, int top, int left, int bottom, int right, uint8_t attr) {
  const Rect r = clip(top, left, bottom, right);
  if (r.empty()) return;
  const int height = r.bottom - r.top + 1;
  if (lines <= 0 || lines > height) lines = height;
  // Bottom up, the mirror of scrollUp: each row copies from one above it that is still unchanged.
  for (int row = r.bottom; row >= r.top; --row) {
    const int from = row - lines;
    for (int col = r.left; col <= r.right; ++col)
      at(row, col) = from >= r.top ? at(from, col) : Cell{' ', attr};
  }
}

}  // namespace pc
