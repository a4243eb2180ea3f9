/*
 * Keeps overlapping text windows in a fixed table and links the open ones through below and above,
 * with the top one in current. To reach a covered window, the ones over it are swapped off the
 * screen from the top down, then swapped back from the bottom up. The order matters because each
 * buffer fits only the picture directly beneath its window. Drawing calls go through
 * activateWindow first, so the cells and hardware cursor they use belong to the top window.
 */
#include "textui/window_stack.h"

#include <array>
#include <new>

#include "pc/machine.h"

namespace textui {

namespace {

// Both ends are inclusive, so the default is an empty rectangle that shade loops over zero times.
struct Rect {
  int top = 0, left = 0, bottom = -1, right = -1;
};

// The two strips of a window's shadow and what they covered.
struct Shadow {
  bool shown = false;
  Rect rightStrip, bottomStrip;
  std::vector<pc::Cell> rightCells, bottomCells;
};

// Both arrays share an index, the window number, which says nothing about stacking order. With 0,
// 1 and 2 open, closing 1 and opening again reuses 1 on top, giving the order 0, 2, 1.
struct WindowStack {
  std::array<TextWindow, kMaxWindows> windows;
  std::array<Shadow, kMaxWindows> shadows;
  int current = -1;
  int count = 0;
  std::vector<pc::Cell> scratch;
};

WindowStack& stack() {
  static WindowStack s;
  return s;
}

bool isOpen(int w) {
  return w >= 0 && w < kMaxWindows && stack().windows[static_cast<std::size_t>(w)].inUse;
}

TextWindow& win(int w) {
  return stack().windows[static_cast<std::size_t>(w)];
}

// Swaps the window's rectangle on the screen with its buffer: a shown window vanishes and its
// buffer receives its image; a covered window's image comes back on the screen.
void exchange(int w) {
  TextWindow& t = win(w);
  std::vector<pc::Cell>& scratch = stack().scratch;
  // The screen must be saved before it is overwritten. Running this twice with no drawing in
  // between brings back both the screen and the buffer.
  saveRect(t.top, t.left, t.bottom, t.right, scratch);
  restoreRect(t.top, t.left, t.bottom, t.right, t.saveBuffer);
  t.saveBuffer.swap(scratch);
}

// The absolute screen position of an inner position, clamped to the inner area.
void innerToScreen(const TextWindow& t, int row, int col, int& screenRow, int& screenCol) {
  // In a framed window with top 5 and bottom 10, inner row 7 gives 13 and is pulled back to 9, the
  // last row inside the frame. The lower bound is tested last, so it wins in a window too small to
  // have an inner row.
  screenRow = t.top + t.border + row;
  if (screenRow >= t.bottom) screenRow = t.bottom - t.border;
  if (screenRow < t.top + t.border) screenRow = t.top + t.border;
  screenCol = t.left + t.border + col;
  if (screenCol >= t.right) screenCol = t.right - t.border;
  if (screenCol < t.left + t.border) screenCol = t.left + t.border;
}

void placeHardwareCursor(const TextWindow& t) {
  int r = 0, c = 0;
  innerToScreen(t, t.cursorRow, t.cursorCol, r, c);
  gotoRowCol(r, c);
}

// Runs the drawing with the toolkit's colours set to the window's for its duration.
template <typename Draw>
void withColors(uint16_t text, uint16_t frame, Draw draw) {
  // Saving and restoring lets these calls nest, as when windowWrite scrolls through windowScroll.
  const uint16_t savedText = textAttr(), savedFrame = frameAttr();
  setWindowColors(text, frame);
  draw();
  setWindowColors(savedText, savedFrame);
}

void shade(const Rect& r) {
  pc::TextMemory& t = pc::machine().text;
  for (int row = r.top; row <= r.bottom; ++row)
    for (int col = r.left; col <= r.right; ++col)
      if (pc::TextMemory::onScreen(row, col)) t.at(row, col).attr = 0x07;
}

void caption(int w, std::string_view text, int alignment, bool onTop) {
  if (activateWindow(w) < 0) return;
  const TextWindow& t = win(w);
  if (!t.border) return;
  const int length = static_cast<int>(text.size());
  int col = 0;
  if (alignment == 2) {
    col = t.right - length - 2;
  } else if (alignment == 1) {
    col = t.left + 2;
  } else {
    // With left 10, right 30 and five characters the offset is 18 - 5 + 3 = 16, so the text fills
    // columns 18 to 22, centred on 20. An offset of -3 gives -2, where plain division would give
    // -1.
    const int offset = windowLastCol(w) - length + 3;
    col = t.left + (offset >= 0 ? offset / 2 : (offset - 1) / 2);  // rounded down
  }
  gotoRowCol(onTop ? t.top : t.bottom, col);
  putText(text, t.frameAttr);
  gotoRowCol(30, 0);  // parked off the screen, so it is not seen
}

// Tells the text screen which rows the window on top covers, shadow included.
void announceTop() {
  const WindowStack& s = stack();
  pc::TextMemory& text = pc::machine().text;
  if (s.current == -1) {
    text.setFocusRows(-1, -1);
    return;
  }
  const TextWindow& t = s.windows[static_cast<std::size_t>(s.current)];
  // The bottom strip lies one row below the window, hence the extra row.
  const bool shadow = s.shadows[static_cast<std::size_t>(s.current)].shown;
  text.setFocusRows(t.top, t.bottom + (shadow ? 1 : 0));
}

}  // namespace

int openWindow(int top, int left, int bottom, int right, FrameStyle style) {
  setWindowColors(textAttr(), frameAttr());  // mapped for a monochrome display
  WindowStack& s = stack();
  // This limit also guarantees that the search for a free slot ends inside the table.
  if (s.count == kMaxWindows) return -1;
  if (s.count == 0)
    for (TextWindow& t : s.windows) t.inUse = false;
  int w = 0;
  while (s.windows[static_cast<std::size_t>(w)].inUse) ++w;

  TextWindow t;
  t.top = top;
  t.bottom = bottom;
  t.left = left;
  t.right = right;
  t.frameStyle = style;
  t.border = style != 0 ? 1 : 0;
  // The last inner row: top 5 and bottom 10 with a frame give 3, so the scroll region starts as
  // the whole inner area.
  t.scrollBottom = bottom - top - 2 * t.border;
  t.textAttr = textAttr();
  t.frameAttr = frameAttr();
  t.below = s.current;
  t.inUse = true;
  // The buffer is allocated while the window is still a local, so running out of memory leaves the
  // links and the screen as they were.
  try {
    t.saveBuffer.assign(
        static_cast<std::size_t>(std::max(bottom - top + 1, 0) * std::max(right - left + 1, 0)),
        pc::Cell{0, 0});
  } catch (const std::bad_alloc&) {
    return -1;
  }

  if (s.current != -1) win(s.current).above = w;
  s.windows[static_cast<std::size_t>(w)] = std::move(t);
  s.shadows[static_cast<std::size_t>(w)] = Shadow{};
  s.current = w;
  ++s.count;

  TextWindow& opened = win(w);
  videoOff();
  // This has to precede the blanking and the frame, since it is the picture closeWindow puts back.
  saveRect(top, left, bottom, right, opened.saveBuffer);
  videoOn();
  pc::machine().text.scrollUp(0, top, left, bottom, right,
                              static_cast<uint8_t>(opened.textAttr & 0xFF));
  if (opened.border) drawBox(top, left, bottom, right, style);
  windowGoto(w, 0, 0);
  announceTop();
  return w;
}

int openShadowWindow(int top, int left, int bottom, int right, FrameStyle style) {
  const int w = openWindow(top, left, bottom, right, style);
  if (w < 0) return -1;
  Shadow& sh = stack().shadows[static_cast<std::size_t>(w)];
  sh.shown = true;
  // For a window from row 5, column 10 to row 10, column 30, this covers rows 6 to 11 of columns
  // 31 and 32, and the bottom strip covers row 11, columns 12 to 30. They share no cell, so
  // neither saves the other's shading.
  sh.rightStrip = Rect{top + 1, right + 1, bottom + 1, right + 2};
  sh.bottomStrip = Rect{bottom + 1, left + 2, bottom + 1, right};
  const Rect& r = sh.rightStrip;
  saveRect(r.top, r.left, r.bottom, r.right, sh.rightCells);
  shade(r);
  const Rect& b = sh.bottomStrip;
  saveRect(b.top, b.left, b.bottom, b.right, sh.bottomCells);
  shade(b);
  announceTop();
  return w;
}

int closeWindow(int w) {
  WindowStack& s = stack();
  if (s.count == 0 || !isOpen(w)) return -1;
  videoOff();
  // Each window above w stores its image in its own buffer, until w lies uncovered.
  for (int v = s.current; v != w && v != -1; v = win(v).below) exchange(v);
  TextWindow& t = win(w);
  restoreRect(t.top, t.left, t.bottom, t.right, t.saveBuffer);

  // Read before the record is reset. It is -1 for the top window, so the loop that shows the
  // others again then does nothing.
  const int above = t.above;
  if (w == s.current) {
    s.current = t.below;
    if (s.current != -1) win(s.current).above = -1;
  } else {
    if (t.below != -1) win(t.below).above = t.above;
    win(t.above).below = t.below;
  }
  --s.count;
  t = TextWindow{};
  s.shadows[static_cast<std::size_t>(w)] = Shadow{};

  // Going upward, each buffer picks up the screen as it now looks without w.
  for (int v = above; v != -1; v = win(v).above) exchange(v);
  videoOn();
  if (s.current != -1)
    placeHardwareCursor(win(s.current));
  else
    gotoRowCol(0, 0);
  announceTop();
  return 0;
}

int closeShadowWindow(int w) {
  if (!isOpen(w)) return -1;
  Shadow& sh = stack().shadows[static_cast<std::size_t>(w)];
  // The strips lie outside the window's rectangle, so closeWindow's own restore does not reach
  // them.
  if (sh.shown) {
    restoreRect(sh.rightStrip.top, sh.rightStrip.left, sh.rightStrip.bottom, sh.rightStrip.right,
                sh.rightCells);
    restoreRect(sh.bottomStrip.top, sh.bottomStrip.left, sh.bottomStrip.bottom,
                sh.bottomStrip.right, sh.bottomCells);
    sh = Shadow{};
  }
  return closeWindow(w);
}

int activateWindow(int w) {
  WindowStack& s = stack();
  if (s.count == 0 || !isOpen(w)) return -1;
  // A lone window is necessarily on top, so repeated drawing on the same window costs no
  // exchanges.
  if (s.count == 1 || w == s.current) return 1;

  videoOff();
  // Take down every window above w, then w itself.
  for (int v = s.current; v != w; v = win(v).below) exchange(v);
  exchange(w);
  TextWindow& t = win(w);
  const int oldAbove = t.above;
  if (t.below != -1) win(t.below).above = t.above;
  win(t.above).below = t.below;
  // Put the others back in their order, then w on top of all.
  for (int v = oldAbove; v != -1; v = win(v).above) exchange(v);
  exchange(w);
  videoOn();

  // This link is set only after the loop above, which ends on the old top window's above still
  // being -1.
  win(s.current).above = w;
  t.below = s.current;
  t.above = -1;
  s.current = w;
  placeHardwareCursor(t);
  announceTop();
  return 1;
}

void windowGoto(int w, int row, int col) {
  if (activateWindow(w) < 0) return;
  TextWindow& t = win(w);
  int r = 0, c = 0;
  innerToScreen(t, row, col, r, c);
  gotoRowCol(r, c);
  // Storing the clamped position keeps the cursor inside the window even when the request was not.
  t.cursorRow = r - t.top - t.border;
  t.cursorCol = c - t.left - t.border;
}

int windowWrite(int w, std::string_view text) {
  if (!isOpen(w)) return -1;
  const int lastCol = windowLastCol(w);
  withColors(win(w).textAttr, frameAttr(), [&] {
    windowGoto(w, win(w).cursorRow, win(w).cursorCol);
    TextWindow& t = win(w);
    const auto nextLine = [&] {
      t.cursorCol = 0;
      // When scrolling, the cursor row stays the same and the text moves up beneath it.
      if (t.cursorRow == t.scrollBottom)
        windowScroll(w, 0, 1);
      else
        ++t.cursorRow;
    };
    for (char ch : text) {
      switch (ch) {
        case '\t':
          // With last column 37, a tab from column 29 goes to 37, and one from 30 goes to column 0
          // of the same row.
          t.cursorCol = lastCol - 8 >= t.cursorCol ? t.cursorCol + 8 : 0;
          break;
        case '\n':
          nextLine();
          break;
        case '\f':
          // windowClear has already placed both cursors, so the windowGoto after the switch is
          // skipped.
          windowClear(w);
          continue;
        case '\r':
          t.cursorCol = 0;
          break;
        default:
          putCellAdvance(static_cast<uint8_t>(ch), t.textAttr);
          if (t.cursorCol < lastCol) {
            ++t.cursorCol;  // the hardware cursor has moved along already
            continue;
          }
          // Filling the last column wraps at once, so a line feed right after it moves down one
          // more row.
          nextLine();
          break;
      }
      windowGoto(w, t.cursorRow, t.cursorCol);
    }
    windowGoto(w, t.cursorRow, t.cursorCol);
  });
  return 0;
}

int windowWriteAt(int w, int row, int col, std::string_view text) {
  if (!isOpen(w)) return -1;
  windowGoto(w, row, col);
  return windowWrite(w, text);
}

void windowScroll(int w, int direction, int lines) {
  if (activateWindow(w) < 0) return;
  const TextWindow& t = win(w);
  withColors(t.textAttr, frameAttr(), [&] {
    // The region is kept in inner rows and converted here; leaving out the border columns keeps
    // the frame from moving.
    const int top = t.top + t.border + t.scrollTop;
    const int bottom = t.top + t.border + t.scrollBottom;
    const int left = t.left + t.border, right = t.right - t.border;
    const auto attr = static_cast<uint8_t>(t.textAttr & 0xFF);
    pc::TextMemory& screen = pc::machine().text;
    if (direction == 0)
      screen.scrollUp(lines, top, left, bottom, right, attr);
    else
      screen.scrollDown(lines, top, left, bottom, right, attr);
  });
}

void windowClear(int w) {
  if (!isOpen(w)) return;
  windowScroll(w, 0, 0);
  windowGoto(w, win(w).scrollTop, 0);
}

void windowTitle(int w, std::string_view text, int alignment) {
  caption(w, text, alignment, true);
}

void windowFooter(int w, std::string_view text, int alignment) {
  caption(w, text, alignment, false);
}

void windowDivider(int w, int innerRow) {
  if (activateWindow(w) < 0) return;
  const TextWindow& t = win(w);
  withColors(textAttr(), t.frameAttr,
             [&] { drawRowDivider(t.top + t.border + innerRow, t.left, t.right, t.frameStyle); });
}

int windowSetFrame(int w, FrameStyle style) {
  if (activateWindow(w) < 0) return -1;
  TextWindow& t = win(w);
  if (!t.border) return -1;
  // The border width stays as it was, so inner coordinates and the stored cursor keep their
  // meaning.
  t.frameStyle = style;
  withColors(textAttr(), t.frameAttr, [&] { drawBox(t.top, t.left, t.bottom, t.right, style); });
  return 1;
}

int windowLastRow(int w) {
  if (!isOpen(w)) return 0;
  const TextWindow& t = win(w);
  return t.bottom - t.top - 2 * t.border;
}

int windowLastCol(int w) {
  if (!isOpen(w)) return 0;
  const TextWindow& t = win(w);
  return t.right - t.left - 2 * t.border;
}

int currentWindow() {
  return stack().current;
}

int openWindowCount() {
  return stack().count;
}

bool windowIsOpen(int w) {
  return isOpen(w);
}

// A number that is not open yields a shared blank record with inUse false. Otherwise the reference
// points into the table slot, so after a close it may come to describe a different window.
const TextWindow& windowRecord(int w) {
  static const TextWindow none;
  return isOpen(w) ? win(w) : none;
}

void resetWindowStack() {
  stack() = WindowStack{};
}

}  // namespace textui
