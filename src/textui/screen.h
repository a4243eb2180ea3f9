#pragma once
// Direct access to the text screen: cells, frames, colours, cursor, rectangle copies, and the
// small text helpers that trim, pad and centre.
//
// Positions are absolute (rows 0..24, columns 0..79); attributes are PC text attributes of
// which the low byte is used.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/text_memory.h"

namespace textui {

// Frame styles 1..5 of the box-drawing table; 0 draws no frame; any other value draws every
// frame cell with that value as the character.
using FrameStyle = int;

// The screen segment, probing the video mode on first use (0xB000 for mode 7, else 0xB800).
uint16_t videoSegment();
// Whether the display was found to be monochrome (modes 0, 2 and 7).
bool monoDisplay();

void gotoRowCol(int row, int col);
void getCursorPos(int& row, int& col);
// Remembers the cursor position and returns it as row * 256 + col.
int saveCursorPos();
// 0 puts the cursor back to the remembered position.
void restoreCursorPos(int position);
void setCursorShape(int startLine, int endLine);
void normalCursor();
void hideCursor();

void putCell(uint8_t ch, uint16_t attr);
void putCells(uint8_t ch, uint16_t attr, int count);
void putCellAdvance(uint8_t ch, uint16_t attr);
void putText(std::string_view text, uint16_t attr);
void putTextAt(int row, int col, std::string_view text);
void clearScreen(uint16_t attr);

void drawBox(int top, int left, int bottom, int right, FrameStyle style);
void drawRowDivider(int row, int left, int right, FrameStyle style);
void drawColumnDivider(int col, int top, int bottom, FrameStyle style);

// The toolkit's current colours.
uint16_t textAttr();
uint16_t frameAttr();
// -1 returns textAttr unchanged; otherwise maps the attribute, stores it as both colours and
// returns it.
int setColors(int attr);
void setWindowColors(uint16_t textAttribute, uint16_t frameAttribute);
// The monochrome mapping; leaves the attribute alone on a colour display.
void monoAttr(uint16_t& attr);

// Copies the rectangle's cells into the buffer, row after row (and back). Cells off the screen
// are skipped, so a rectangle that leaves the screen cannot touch memory outside it.
void saveRect(int top, int left, int bottom, int right, std::vector<pc::Cell>& buffer);
void restoreRect(int top, int left, int bottom, int right, const std::vector<pc::Cell>& buffer);

// Video blanking around large redraws; there is nothing to blank on a terminal.
void videoOff();
void videoOn();
void setRetraceMask(int mask);
int retraceMask();

// One whole-screen save slot.
void saveScreen();
void restoreScreen();

// Blank, tab, line feed, vertical tab, form feed and carriage return are white space.
int trimText(std::string_view source, std::string& destination);
void padText(std::string_view source, std::string& destination, int width);
void centerText(std::string_view source, std::string& destination, int width);

// Characters of the frame styles, for callers that draw frame pieces themselves.
struct FrameChars {
  uint8_t horizontal, vertical, topLeft, topRight, bottomLeft, bottomRight;
  uint8_t rowLeft, rowRight, colTop, colBottom;
};
FrameChars frameChars(FrameStyle style);

// Back to the start-up state (colours 0x07, nothing probed or saved); for tests.
void resetScreenState();

}  // namespace textui
