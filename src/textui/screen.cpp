/*
 * Writes text, frames and colours to the machine's text screen and copies rectangles of it out and
 * back. Drawing works through the cursor: a routine places it, then writes cells there, and
 * putCellAdvance steps it right for runs of text. One shared state holds the current text and
 * frame colours, the remembered cursor position and a single whole-screen copy. Boxes and dividers
 * take the stored frame colour and putTextAt the stored text colour, while the cell routines use
 * the attribute they are given. The string helpers at the end do not touch the screen.
 */
#include "textui/screen.h"

#include <algorithm>

#include "pc/machine.h"

namespace textui {

namespace {

struct ScreenState {
  // Zero means the video mode has not been probed; both values videoSegment can store are nonzero.
  uint16_t segment = 0;
  bool mono = false;
  int retraceMask = 1;
  uint16_t textAttr = 0x07;
  uint16_t frameAttr = 0x07;
  int savedCursor = 0;
  std::vector<pc::Cell> saveSlot;
  bool slotFull = false;
};

ScreenState& state() {
  static ScreenState s;
  return s;
}

pc::TextMemory& text() {
  return pc::machine().text;
}

uint8_t low(uint16_t attr) {
  return static_cast<uint8_t>(attr & 0xFF);
}

// Row n - 1 belongs to style n, and the entries must stay in the field order of FrameChars.
constexpr FrameChars kStyles[] = {
    {0xC4, 0xB3, 0xDA, 0xBF, 0xC0, 0xD9, 0xC3, 0xB4, 0xC2, 0xC1},
    {0xCD, 0xB3, 0xD5, 0xB8, 0xD4, 0xBE, 0xC6, 0xB5, 0xD1, 0xCF},
    {0xCD, 0xBA, 0xC9, 0xBB, 0xC8, 0xBC, 0xCC, 0xB9, 0xCB, 0xCA},
    {0xC4, 0xBA, 0xD6, 0xB7, 0xD3, 0xBD, 0xC7, 0xB6, 0xD2, 0xD0},
    {0x2D, 0x7C, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B, 0x2B},
};

bool isWhite(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

FrameChars frameChars(FrameStyle style) {
  if (style >= 1 && style <= 5) return kStyles[style - 1];
  // Only the low byte counts: style 42 draws every piece as '*'.
  const auto c = static_cast<uint8_t>(style);
  return FrameChars{c, c, c, c, c, c, c, c, c, c};
}

uint16_t videoSegment() {
  ScreenState& s = state();
  if (s.segment == 0) {
    const int mode = text().videoMode();
    s.segment = mode == 7 ? 0xB000 : 0xB800;
    s.mono = mode == 7 || mode == 0 || mode == 2;
  }
  return s.segment;
}

bool monoDisplay() {
  // Called for its side effect: the first probe also sets mono.
  videoSegment();
  return state().mono;
}

void gotoRowCol(int row, int col) {
  text().setCursor(row, col);
}

void getCursorPos(int& row, int& col) {
  row = text().cursorRow();
  col = text().cursorCol();
}

int saveCursorPos() {
  int row = 0, col = 0;
  getCursorPos(row, col);
  // Row 5, column 10 becomes 5 * 256 + 10 = 1290, which restoreCursorPos takes apart again with /
  // and %.
  state().savedCursor = row * 256 + col;
  return state().savedCursor;
}

void restoreCursorPos(int position) {
  if (position == 0) position = state().savedCursor;
  gotoRowCol(position / 256, position % 256);
}

void setCursorShape(int startLine, int endLine) {
  text().setCursorShape(startLine, endLine);
}

void normalCursor() {
  // Mode 7 has taller character cells, so the underline cursor sits on lower scan lines there.
  if (text().videoMode() == 7)
    setCursorShape(12, 13);
  else
    setCursorShape(6, 7);
}

void hideCursor() {
  // Bit 5 of the start line switches the cursor off.
  setCursorShape(0x20, 0);
}

void putCell(uint8_t ch, uint16_t attr) {
  text().writeCharAttr(ch, low(attr), 1);
}

void putCells(uint8_t ch, uint16_t attr, int count) {
  text().writeCharAttr(ch, low(attr), count);
}

void putCellAdvance(uint8_t ch, uint16_t attr) {
  pc::TextMemory& t = text();
  t.writeCharAttr(ch, low(attr), 1);
  t.setCursor(t.cursorRow(), t.cursorCol() + 1);
}

void putText(std::string_view s, uint16_t attr) {
  for (char c : s) putCellAdvance(static_cast<uint8_t>(c), attr);
}

void putTextAt(int row, int col, std::string_view s) {
  gotoRowCol(row, col);
  putText(s, state().textAttr);
}

void clearScreen(uint16_t attr) {
  text().scrollUp(0, 0, 0, pc::kScreenRows - 1, pc::kScreenCols - 1, low(attr));
  gotoRowCol(0, 0);
}

void drawBox(int top, int left, int bottom, int right, FrameStyle style) {
  if (style == 0) return;
  const FrameChars f = frameChars(style);
  const uint16_t attr = state().frameAttr;
  gotoRowCol(top, left);
  putCellAdvance(f.topLeft, attr);
  // The corners are drawn separately, so left 10 and right 20 leave 9 cells between them.
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(f.horizontal, attr);
  putCellAdvance(f.topRight, attr);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    gotoRowCol(row, left);
    putCell(f.vertical, attr);
    gotoRowCol(row, right);
    putCell(f.vertical, attr);
  }
  gotoRowCol(bottom, left);
  putCellAdvance(f.bottomLeft, attr);
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(f.horizontal, attr);
  putCell(f.bottomRight, attr);
}

void drawRowDivider(int row, int left, int right, FrameStyle style) {
  const FrameChars f = frameChars(style);
  const uint16_t attr = state().frameAttr;
  gotoRowCol(row, left);
  putCellAdvance(f.rowLeft, attr);
  for (int i = 0; i < right - left - 1; ++i) putCellAdvance(f.horizontal, attr);
  putCell(f.rowRight, attr);
}

// Junction pieces go on top and bottom themselves, so these are the rows of the frame lines that
// the divider joins.
void drawColumnDivider(int col, int top, int bottom, FrameStyle style) {
  const FrameChars f = frameChars(style);
  const uint16_t attr = state().frameAttr;
  gotoRowCol(top, col);
  putCell(f.colTop, attr);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    gotoRowCol(row, col);
    putCell(f.vertical, attr);
  }
  gotoRowCol(bottom, col);
  putCell(f.colBottom, attr);
}

uint16_t textAttr() {
  return state().textAttr;
}
uint16_t frameAttr() {
  return state().frameAttr;
}

int setColors(int attr) {
  if (attr == -1) return state().textAttr;
  auto mapped = static_cast<uint16_t>(attr);
  // Mapped before storing, so drawing can use the stored colours as they are.
  monoAttr(mapped);
  state().textAttr = state().frameAttr = mapped;
  return mapped;
}

void setWindowColors(uint16_t textAttribute, uint16_t frameAttribute) {
  ScreenState& s = state();
  s.textAttr = textAttribute;
  s.frameAttr = frameAttribute;
  monoAttr(s.textAttr);
  monoAttr(s.frameAttr);
}

// On a monochrome display foreground and background come out only as 0 or 7, while the bright and
// blink bits and the high byte survive. 0x1F becomes 0x0F, since a foreground of 7 clears the
// background; 0x71 becomes 0x70, since a background of 7 forces a black foreground; 0x31 becomes
// 0x07.
void monoAttr(uint16_t& attr) {
  if (!monoDisplay()) return;
  int f = attr & 0x07;
  int b = (attr >> 4) & 0x07;
  const int bright = attr & 0x08;
  const int blink = attr & 0x80;
  if (f == 0) {
    if (b != 0) b = 7;
  } else if (f == 7) {
    b = 0;
  } else {
    f = 7;
  }
  if (b == 7)
    f = 0;
  else if (b != 0)
    b = 0;
  attr = static_cast<uint16_t>((attr & 0xFF00) | (b * 16 + f + bright + blink));
}

// Cells off the screen keep a default value but still hold their place, so restoreRect finds each
// cell at r * width + c if given the same rectangle. Reversed corners give an empty buffer.
void saveRect(int top, int left, int bottom, int right, std::vector<pc::Cell>& buffer) {
  const int width = std::max(right - left + 1, 0);
  const int height = std::max(bottom - top + 1, 0);
  buffer.assign(static_cast<std::size_t>(width * height), pc::Cell{});
  const pc::TextMemory& t = text();
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c)
      if (pc::TextMemory::onScreen(top + r, left + c))
        buffer[static_cast<std::size_t>(r * width + c)] = t.at(top + r, left + c);
}

void restoreRect(int top, int left, int bottom, int right, const std::vector<pc::Cell>& buffer) {
  const int width = std::max(right - left + 1, 0);
  const int height = std::max(bottom - top + 1, 0);
  pc::TextMemory& t = text();
  for (int r = 0; r < height; ++r)
    for (int c = 0; c < width; ++c) {
      const auto i = static_cast<std::size_t>(r * width + c);
      // The size test lets a short or empty buffer restore just the cells it holds.
      if (i < buffer.size() && pc::TextMemory::onScreen(top + r, left + c))
        t.at(top + r, left + c) = buffer[i];
    }
}

void videoOff() {}
void videoOn() {}

void setRetraceMask(int mask) {
  // Any mask other than 8 is stored as 1.
  state().retraceMask = mask == 8 ? 8 : 1;
}
int retraceMask() {
  return state().retraceMask;
}

// There is one slot, so a second save replaces the first.
void saveScreen() {
  saveRect(0, 0, pc::kScreenRows - 1, pc::kScreenCols - 1, state().saveSlot);
  state().slotFull = true;
}

void restoreScreen() {
  ScreenState& s = state();
  // Restoring empties the slot, so a second call without a new save changes nothing.
  if (!s.slotFull) return;
  restoreRect(0, 0, pc::kScreenRows - 1, pc::kScreenCols - 1, s.saveSlot);
  s.saveSlot.clear();
  s.slotFull = false;
}

int trimText(std::string_view source, std::string& destination) {
  std::size_t begin = 0, end = source.size();
  while (begin < end && isWhite(source[begin])) ++begin;
  while (end > begin && isWhite(source[end - 1])) --end;
  // Source may view destination's own characters: copy before assigning.
  std::string trimmed(source.substr(begin, end - begin));
  destination = std::move(trimmed);
  return static_cast<int>(destination.size());
}

// Trims both ends before padding, so " ab " at width 4 becomes "ab" and two blanks. Text longer
// than the width is kept whole.
void padText(std::string_view source, std::string& destination, int width) {
  const int length = trimText(source, destination);
  if (length < width) destination.append(static_cast<std::size_t>(width - length), ' ');
}

void centerText(std::string_view source, std::string& destination, int width) {
  // Copied first because source may view destination, which is overwritten below.
  std::string text(source);
  const int length = static_cast<int>(text.size());
  if (length >= width) {
    destination = std::move(text);
    return;
  }
  // An odd blank goes to the right: 3 characters in a width of 8 get 2 blanks before and 3 after.
  const int left = (width - length) / 2;
  destination.assign(static_cast<std::size_t>(left), ' ');
  destination += text;
  destination.append(static_cast<std::size_t>(width - length - left), ' ');
}

void resetScreenState() {
  state() = ScreenState{};
}

}  // namespace textui
