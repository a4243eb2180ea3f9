#pragma once
// The stack of overlapping text windows. Each window is a rectangle of the screen with an
// optional frame, its own colours and cursor, and a buffer holding what it covers (while shown)
// or its own image (while covered). Every drawing operation first brings its window to the top,
// so callers may draw on any open window by number.
//
// Positions passed to windowGoto and the writes are inner coordinates: (0, 0) is the first
// cell inside the frame.

#include <cstdint>
#include <string_view>
#include <vector>

#include "pc/text_memory.h"
#include "textui/screen.h"

namespace textui {

inline constexpr int kMaxWindows = 25;

struct TextWindow {
  int top = 0, bottom = 0, left = 0, right = 0;  // absolute, frame included
  int cursorRow = 0, cursorCol = 0;              // inner coordinates
  int scrollTop = 0, scrollBottom = 0;           // inner rows of the scroll region
  FrameStyle frameStyle = 0;
  uint16_t textAttr = 0x07;
  uint16_t frameAttr = 0x07;
  int below = -1;  // window directly under this one, -1 for none
  int above = -1;  // window directly above this one, -1 for none
  bool inUse = false;
  int border = 0;  // 1 with a frame
  std::vector<pc::Cell> saveBuffer;
};

// Opens a window on top with the toolkit's current colours; its number, or -1 when 25 are
// open.
int openWindow(int top, int left, int bottom, int right, FrameStyle style);
// As openWindow, then an L-shaped shadow one row lower and two columns further right.
int openShadowWindow(int top, int left, int bottom, int right, FrameStyle style);
// Puts back what the window covered, wherever it lies in the stack; 0, or -1 when the number
// is not an open window.
int closeWindow(int window);
// Removes the shadow, then closes. Shadowed windows are closed in the reverse order of opening.
int closeShadowWindow(int window);
// Brings the window to the top; 1, or -1 when it is not open.
int activateWindow(int window);

// Moves the window's cursor (clamped to the inner area) and the hardware cursor there.
void windowGoto(int window, int row, int col);
// Writes at the window's cursor: tab moves eight columns (or back to column 0 near the edge),
// line feed starts the next row (scrolling on the last row of the scroll region), form feed
// clears, carriage return returns to column 0. 0, or -1 when the number is not an open window.
int windowWrite(int window, std::string_view text);
int windowWriteAt(int window, int row, int col, std::string_view text);
// Scrolls the scroll region up (direction 0) or down (1); 0 lines blanks it.
void windowScroll(int window, int direction, int lines);
// Blanks the scroll region and puts the cursor at (scrollTop, 0).
void windowClear(int window);
// Captions on the top or bottom frame line: alignment 1 left, 2 right, anything else centred.
// A window without frame gets none.
void windowTitle(int window, std::string_view text, int alignment);
void windowFooter(int window, std::string_view text, int alignment);
// A row divider at the inner row, joined to the frame.
void windowDivider(int window, int innerRow);
// Redraws the frame in another style; 1, or -1 when the window has no frame or is not open.
int windowSetFrame(int window, FrameStyle style);
// The last inner row and column, in inner coordinates.
int windowLastRow(int window);
int windowLastCol(int window);

// The window on top, -1 when none is open; the number of open windows.
int currentWindow();
int openWindowCount();
// Whether the number belongs to an open window.
bool windowIsOpen(int window);
// The window's record (valid while it is open).
const TextWindow& windowRecord(int window);

// Forgets every window without touching the screen; for tests.
void resetWindowStack();

}  // namespace textui
