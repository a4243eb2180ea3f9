/*
 * Chooses how a PC colour is sent to a terminal and works out what the terminal then shows, so
 * that text can be checked for contrast before it is written. The colour depth steers nearly every
 * step: exact RGB, the nearest fixed palette entry, an ANSI number or no colour.
 * appendTextForeground() joins the two halves, taking parameters and shown colour together as an
 * Ink and replacing one that is too faint. The remaining functions pick the depth, ask the
 * terminal for its palette and read its answers.
 */
#include "display/terminal_colors.h"

#include <cmath>
#include <cstdlib>

namespace display {

namespace {

// The levels of the 6x6x6 cube (entries 16..231) and of the grey ramp (232..255), as xterm
// and the terminals that copy its palette define them.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

// The squared distance is enough to compare by; its largest value, 3 * 255 * 255 = 195075, fits an
// int.
int distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The 16 PC colours' entries, worked out once.
const std::array<int, 16>& pcPaletteEntries() {
  // The search over 240 entries for each colour runs on the first call only.
  static const std::array<int, 16> entries = [] {
    std::array<int, 16> e{};
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = nearestPaletteEntry(kPalette[i]);
    return e;
  }();
  return entries;
}

// The index into TerminalColors::ansi: PC colour 9 has SGR number 94 and so index 12, PC colour 1
// has 34 and index 4.
int ansiIndex(int pcColor) {
  const int sgr = ansiForeground(pcColor);
  return sgr >= 90 ? sgr - 90 + 8 : sgr - 30;
}

// Undoes the sRGB curve, since luminance is a weighted sum of linear light.
double channel(uint8_t v) {
  const double c = v / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// A text colour the terminal can be asked for: what to send and what it shows.
struct Ink {
  std::string parameters;
  Rgb shown;
};

Ink pcInk(int pcColor, const TerminalColors& colors) {
  Ink ink;
  appendColorParameters(ink.parameters, pcColor, false, colors.depth);
  ink.shown = shownColor(pcColor, false, colors);
  return ink;
}

// Pure black or white where the depth can name them exactly, else the terminal's own.
Ink extremeInk(bool white, const TerminalColors& colors) {
  switch (colors.depth) {
    case ColorDepth::TrueColor:
      return {white ? "38;2;255;255;255" : "38;2;0;0;0", white ? Rgb{255, 255, 255} : Rgb{0, 0, 0}};
    case ColorDepth::Palette256:
      // Entries 231 and 16 are the corners of the cube, (255, 255, 255) and (0, 0, 0).
      return {white ? "38;5;231" : "38;5;16", white ? Rgb{255, 255, 255} : Rgb{0, 0, 0}};
    default:
      return pcInk(white ? 15 : 0, colors);
  }
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// One channel of 1..4 hex digits, scaled to 0..255.
std::optional<uint8_t> hexChannel(std::string_view s) {
  // At most four digits keep the value, and its product with 255 below, within a 32-bit long.
  if (s.empty() || s.size() > 4) return std::nullopt;
  long value = 0;
  for (char c : s) {
    const int d = hexDigit(c);
    if (d < 0) return std::nullopt;
    value = value * 16 + d;
  }
  const long max = (1L << (4 * s.size())) - 1;
  // Adding half of max rounds to the nearest: "8" gives (8 * 255 + 7) / 15 = 136, the same as
  // "88".
  return static_cast<uint8_t>((value * 255 + max / 2) / max);
}

}  // namespace

ColorDepth colorDepthFor(int terminfoColors, const char* colorterm, const char* noColor) {
  // NO_COLOR is tested first, so it wins over COLORTERM, which in turn wins over the terminfo
  // count.
  if (noColor != nullptr && *noColor != '\0') return ColorDepth::Monochrome;
  if (colorterm != nullptr) {
    const std::string_view v = colorterm;
    if (v == "truecolor" || v == "24bit") return ColorDepth::TrueColor;
  }
  return terminfoColors >= 256 ? ColorDepth::Palette256 : ColorDepth::Ansi16;
}

int ansiForeground(int pcColor) {
  const int c = pcColor & 15;
  // Bits 0 and 2 change places and bit 1 stays: 1 becomes 4 (SGR 34), 3 becomes 6 (36), and 12
  // becomes 1 with the bright bit (91).
  const int ansi = (c & 2) | ((c & 1) << 2) | ((c & 4) >> 2);
  return (c & 8) ? 90 + ansi : 30 + ansi;
}

// n must be 16..255; a lower one would give a negative index into the cube levels.
Rgb paletteEntryColor(int n) {
  if (n >= 232) {
    const auto v = static_cast<uint8_t>(8 + 10 * (n - 232));
    return {v, v, v};
  }
  // The entry is a base-6 number, red first: 208 gives i = 192, digits 5, 2, 0 and the colour
  // (255, 135, 0).
  const int i = n - 16;
  return {static_cast<uint8_t>(kCubeLevels[static_cast<std::size_t>(i / 36)]),
          static_cast<uint8_t>(kCubeLevels[static_cast<std::size_t>(i / 6 % 6)]),
          static_cast<uint8_t>(kCubeLevels[static_cast<std::size_t>(i % 6)])};
}

int nearestPaletteEntry(Rgb c) {
  int best = 16, bestDistance = distance(c, paletteEntryColor(16));
  for (int n = 17; n < 256; ++n) {
    const int d = distance(c, paletteEntryColor(n));
    // On a tie the lower entry stays. For (170, 170, 170) the grey 248 (168 a channel, distance
    // 12) beats the cube's 175 (distance 75).
    if (d < bestDistance) best = n, bestDistance = d;
  }
  return best;
}

double relativeLuminance(Rgb c) {
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrastRatio(Rgb a, Rgb b) {
  const double la = relativeLuminance(a), lb = relativeLuminance(b);
  // The lighter colour goes on top, so the order of the arguments does not matter. The 0.05 keeps
  // black from dividing by zero and makes white on black 1.05 / 0.05 = 21.
  return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

Rgb shownColor(int pcColor, bool background, const TerminalColors& colors) {
  const int pc = pcColor & 15;
  (void)background;  // every depth shows a number the same way behind text as in it
  switch (colors.depth) {
    case ColorDepth::TrueColor:
      return kPalette[static_cast<std::size_t>(pc)];
    case ColorDepth::Palette256:
      return paletteEntryColor(pcPaletteEntries()[static_cast<std::size_t>(pc)]);
    case ColorDepth::Ansi16:
      // The terminal's palette is in ANSI order, so the PC number must be converted first.
      return colors.ansi[static_cast<std::size_t>(ansiIndex(pc))];
    case ColorDepth::Monochrome:
      return pc == 0 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
  }
  return {};
}

// No separator is written before or after, so a caller that joins two colours adds the ';' itself.
void appendColorParameters(std::string& out, int pcColor, bool background, ColorDepth depth) {
  const int pc = pcColor & 15;
  switch (depth) {
    case ColorDepth::TrueColor: {
      const Rgb c = kPalette[static_cast<std::size_t>(pc)];
      out += background ? "48;2;" : "38;2;";
      out += std::to_string(c.r);
      out += ';';
      out += std::to_string(c.g);
      out += ';';
      out += std::to_string(c.b);
      return;
    }
    case ColorDepth::Palette256:
      out += background ? "48;5;" : "38;5;";
      out += std::to_string(pcPaletteEntries()[static_cast<std::size_t>(pc)]);
      return;
    case ColorDepth::Ansi16:
      // Bright backgrounds (100..107) are not in every terminal; the text screen never uses
      // them (attribute bit 7 is blink), the text-cell chart does.
      out += std::to_string(ansiForeground(pc) + (background ? 10 : 0));
      return;
    case ColorDepth::Monochrome:
      return;
  }
}

void appendTextForeground(std::string& out, int fg, int bg, const TerminalColors& colors) {
  if (colors.depth == ColorDepth::Monochrome) return;
  fg &= 15;
  const Rgb behind = shownColor(bg, true, colors);
  Ink ink = pcInk(fg, colors);
  // Equal colours skip the test, which keeps hidden text hidden.
  if (fg != (bg & 15) && contrastRatio(ink.shown, behind) < kMinimumTextContrast) {
    // Flipping bit 3 swaps bright and dim: yellow 14 becomes 6, and 6 becomes 14.
    const Ink twin = pcInk(fg ^ 8, colors);
    if (contrastRatio(twin.shown, behind) >= kMinimumTextContrast) {
      ink = twin;
    } else {
      // Against any background the contrasts of pure black and pure white multiply to 21, so the
      // better one is at least 4.58. At 16 colours the two are the terminal's own and the better
      // is taken whatever it reaches.
      const Ink black = extremeInk(false, colors), white = extremeInk(true, colors);
      ink =
          contrastRatio(black.shown, behind) >= contrastRatio(white.shown, behind) ? black : white;
    }
  }
  out += ink.parameters;
}

std::string_view monochromeParameters(int fg, int bg) {
  // Each result begins with 0, which clears bold or reverse left by the text before. Reverse is
  // decided first, so bright text on a coloured background gets no bold.
  if ((bg & 15) != 0) return "0;7";
  return (fg & 8) ? "0;1" : "0";
}

std::optional<PaletteReply> parsePaletteReply(std::string_view body) {
  if (body.substr(0, 2) != "4;") return std::nullopt;
  body.remove_prefix(2);
  const std::size_t semi = body.find(';');
  // One to three digits, so the index cannot overflow before it is checked against 255.
  if (semi == std::string_view::npos || semi == 0 || semi > 3) return std::nullopt;
  int index = 0;
  for (char c : body.substr(0, semi)) {
    if (c < '0' || c > '9') return std::nullopt;
    index = index * 10 + (c - '0');
  }
  if (index > 255) return std::nullopt;
  std::string_view colour = body.substr(semi + 1);
  if (colour.substr(0, 4) != "rgb:") return std::nullopt;
  colour.remove_prefix(4);
  const std::size_t s1 = colour.find('/');
  // Without a first slash s2 is npos too, so one test covers both.
  const std::size_t s2 = s1 == std::string_view::npos ? s1 : colour.find('/', s1 + 1);
  if (s2 == std::string_view::npos) return std::nullopt;
  const auto r = hexChannel(colour.substr(0, s1));
  const auto g = hexChannel(colour.substr(s1 + 1, s2 - s1 - 1));
  // The last channel takes all the rest, so a further slash or trailing text fails as a bad hex
  // digit. "4;1;rgb:cdcd/0000/0000" gives index 1 and (205, 0, 0).
  const auto b = hexChannel(colour.substr(s2 + 1));
  if (!r || !g || !b) return std::nullopt;
  return PaletteReply{index, Rgb{*r, *g, *b}};
}

// A single OSC 4 string carries 17 pairs of number and "?", closed by ST (ESC \).
std::string paletteQuery() {
  std::string q = "\x1b]4";
  for (int i = 0; i < 16; ++i) q += ";" + std::to_string(i) + ";?";
  q += ";" + std::to_string(kPaletteProbeEntry) + ";?";
  q += "\x1b\\";
  return q;
}

}  // namespace display
