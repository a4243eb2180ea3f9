#pragma once
// Pick lists: framed, shadowed windows of up to 24 lettered items, one highlighted, chosen with
// the arrows and Enter, the item's letter, or the mouse (through readKey).
//
// An item text beginning with "-" in a framed list is a divider; one beginning with "#" is a
// disabled item (the "#" is dropped from the caller's text). Neither can be chosen, and both
// use up their letter.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "textui/screen.h"

namespace textui {

inline constexpr int kMaxMenus = 10;
inline constexpr int kMaxMenuItems = 24;

// Results of menuRun besides an item index.
inline constexpr int kMenuEscaped = -1;
inline constexpr int kMenuRight = -2;  // paging mode only
inline constexpr int kMenuLeft = -3;   // paging mode only

// Start values of menuRun: 0..24 normal, kMenuAutomatic + n chooses item n (or the next
// choosable one) at once, menuPagingStart(n) highlights item n and lets Left and Right end
// the run.
inline constexpr int kMenuAutomatic = 25;
constexpr int menuPagingStart(int item) {
  return -item - 1;
}

// The colours of every menu's items, frame and highlight (initially 0x1F, 0x71, 0x31).
void menuColors(uint16_t normal, uint16_t frame, uint16_t highlight);

// Builds and shows a list at (row, col) with 1..24 items; its number, or -1 when ten lists
// exist, the window cannot be opened, or no item can be chosen. Leaves the toolkit colours
// set to the normal and frame colours.
int menuCreate(int row, int col, std::string_view title, std::span<std::string> items,
               FrameStyle style);
// Lets the user choose; an item index, kMenuEscaped, or in paging mode kMenuRight/kMenuLeft.
int menuRun(int menu, int start);
// Closes the list's window and frees its number.
void menuClose(int menu);
// Limits the mouse driver's pointer to the neighbourhood of a list.
void menuConfineMouse(int row, int col, int count, std::span<const std::string> items);
// The paging arrows at (row, col) and (row, col + 7); they blink in the directions the stage
// allows (0 first, 1 between, 2 last).
void drawPagingArrows(int col, int row, int stage);

// The list's window number and highlighted item (-1 after Escape); -1 for a free number.
int menuWindow(int menu);
int menuHighlighted(int menu);
// An item's text as shown (" A. text  ...", or the divider unchanged).
const std::string& menuItemText(int menu, int item);

// Forgets every list without touching the screen or the windows, and restores the initial
// colours; for tests.
void resetMenus();

}  // namespace textui
