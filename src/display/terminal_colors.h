#pragma once
// The PC's 16 colours on a terminal, as close as the terminal can show them, and always
// readable: a text colour the terminal would show too faintly on its background is replaced.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "display/palette.h"

namespace display {

/// What a terminal can show: the 16 ANSI colours (whatever its theme makes of them), the
/// 256-colour palette, any RGB value, or no colour at all (NO_COLOR: bold, underline and
/// reverse video only).
enum class ColorDepth { Ansi16, Palette256, TrueColor, Monochrome };

/// The contrast (WCAG) every text keeps against its background.
inline constexpr double kMinimumTextContrast = 4.5;

/// The colours of the 16 ANSI numbers in xterm's default palette, which most terminals either
/// share or brighten; assumed for every number the terminal does not report.
inline constexpr std::array<Rgb, 16> kXtermAnsiPalette = {{
    {0x00, 0x00, 0x00},
    {0xCD, 0x00, 0x00},
    {0x00, 0xCD, 0x00},
    {0xCD, 0xCD, 0x00},
    {0x00, 0x00, 0xEE},
    {0xCD, 0x00, 0xCD},
    {0x00, 0xCD, 0xCD},
    {0xE5, 0xE5, 0xE5},
    {0x7F, 0x7F, 0x7F},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x5C, 0x5C, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

/// How the terminal shows colours: its depth and, for the 16 ANSI numbers, the RGB values it
/// uses (its own answer to the palette query where it gave one).
struct TerminalColors {
  ColorDepth depth = ColorDepth::Ansi16;
  std::array<Rgb, 16> ansi = kXtermAnsiPalette;

  TerminalColors() = default;
  /// A terminal of this depth with xterm's palette.
  TerminalColors(ColorDepth d) : depth(d) {}  // NOLINT: a depth alone is a complete choice
};

/// The depth for a terminal whose terminfo entry reports `colors` (-1 when unknown), whose
/// COLORTERM variable is `colorterm` and whose NO_COLOR variable is `noColor` (null when
/// unset): NO_COLOR set and not empty gives Monochrome, truecolor or 24bit exact colours.
ColorDepth colorDepthFor(int terminfoColors, const char* colorterm, const char* noColor = nullptr);

/// The SGR number of a PC colour (0..15) as an ANSI foreground (30..37, 90..97); the background
/// number is 10 more. PC colours are the ANSI colours with red and blue swapped.
int ansiForeground(int pcColor);

/// The 256-palette entry (16..255, the fixed cube and grey ramp, never the themable first 16)
/// nearest to an RGB value.
int nearestPaletteEntry(Rgb c);

/// The RGB value of a 256-palette entry from 16 up, as xterm defines the cube and grey ramp.
Rgb paletteEntryColor(int entry);

/// The WCAG relative luminance of an sRGB colour, 0 (black) to 1 (white).
double relativeLuminance(Rgb c);
/// The WCAG contrast ratio of two colours, 1 (the same) to 21 (black and white).
double contrastRatio(Rgb a, Rgb b);

/// The colour the terminal shows for PC colour pcColor (0..15) as a foreground or background.
Rgb shownColor(int pcColor, bool background, const TerminalColors& colors);

/// Appends the SGR parameters (no ESC [ and no final m) that select PC colour pcColor as the
/// foreground or the background, exactly as asked (for pixels, which are not read as text).
/// Monochrome appends nothing.
void appendColorParameters(std::string& out, int pcColor, bool background, ColorDepth depth);

/// Appends the SGR parameters of a text's foreground: PC colour fg when it reaches
/// kMinimumTextContrast against PC colour bg as the terminal shows them, else the first of
/// its bright or dim twin, black or white that does (white text on an 8-colour terminal's
/// yellow becomes black). A text in its own background's colour is meant to be hidden and
/// stays so. Monochrome appends nothing.
void appendTextForeground(std::string& out, int fg, int bg, const TerminalColors& colors);

/// The SGR parameters of text in PC colour fg on PC colour bg on a terminal without colour:
/// "0" on black, "0;1" for bright text on black, "0;7" (reverse) on any other colour.
std::string_view monochromeParameters(int fg, int bg);

/// One colour of an OSC 4 reply ("4;N;rgb:RRRR/GGGG/BBBB", one to four hex digits a channel):
/// the palette number and its colour; nothing for any other text.
struct PaletteReply {
  int index = 0;
  Rgb color;
};
std::optional<PaletteReply> parsePaletteReply(std::string_view oscBody);

/// The OSC 4 query for the 16 ANSI colours and entry 255, whose answer shows that the terminal
/// has the 256-colour palette whatever its terminfo entry says.
std::string paletteQuery();
/// The palette entry whose answer shows the 256-colour palette.
inline constexpr int kPaletteProbeEntry = 255;

}  // namespace display
