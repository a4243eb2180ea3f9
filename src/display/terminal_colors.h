#pragma once
// The PC's 16 colours on a terminal, as close as the terminal can show them.

#include <string>

#include "display/palette.h"

namespace display {

// What a terminal can show: the 16 ANSI colours (whatever its theme makes of them), the
// 256-colour palette, or any RGB value.
enum class ColorDepth { Ansi16, Palette256, TrueColor };

// The depth for a terminal whose terminfo entry reports `colors` (-1 when unknown) and whose
// COLORTERM variable is `colorterm` (null when unset): truecolor or 24bit give exact colours.
ColorDepth colorDepthFor(int terminfoColors, const char* colorterm);

// The SGR number of a PC colour (0..15) as an ANSI foreground (30..37, 90..97); the background
// number is 10 more. PC colours are the ANSI colours with red and blue swapped.
int ansiForeground(int pcColor);

// The 256-palette entry (16..255, the fixed cube and grey ramp, never the themable first 16)
// nearest to an RGB value.
int nearestPaletteEntry(Rgb c);

// Appends the SGR parameters (no ESC [ and no final m) that select PC colour pcColor as the
// foreground or the background.
void appendColorParameters(std::string& out, int pcColor, bool background, ColorDepth depth);

}  // namespace display
