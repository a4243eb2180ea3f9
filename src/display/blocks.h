#pragma once
// The block-character picture of a framebuffer: each terminal cell shows two pixel rows with
// the upper half block, foreground above and background below, in the 16 terminal colours.

#include <string>
#include <string_view>

#include "gfx/framebuffer.h"

namespace display {

// The SGR colour number of a PC colour (0..15) as a foreground (30..37, 90..97); the
// background number is 10 more. PC colours are the ANSI colours with red and blue swapped.
int ansiForeground(int pcColor);

// Bytes that draw fb over cols x pictureRows cells from the top left, then, when textRow > 0,
// text on that row (1-based) as plain white-on-black terminal text.
std::string blockPicture(const gfx::Framebuffer& fb, int cols, int pictureRows, int textRow,
                         std::string_view text);

// The text as it may go to the terminal: printable ASCII as it is, the code page 437 line
// characters as their UTF-8 forms, anything else (control bytes included) as a blank.
std::string terminalText(std::string_view cp437, int width);

}  // namespace display
