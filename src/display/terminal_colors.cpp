#include "display/terminal_colors.h"

#include <array>
#include <string_view>

namespace display {

namespace {

// The levels of the 6x6x6 cube (entries 16..231) and of the grey ramp (232..255), as xterm
// and the terminals that copy its palette define them.
constexpr std::array<int, 6> kCubeLevels = {0, 95, 135, 175, 215, 255};

Rgb paletteEntry(int n) {
  if (n >= 232) {
    const auto v = static_cast<uint8_t>(8 + 10 * (n - 232));
    return {v, v, v};
  }
  const int i = n - 16;
  return {static_cast<uint8_t>(kCubeLevels[static_cast<std::size_t>(i / 36)]),
          static_cast<uint8_t>(kCubeLevels[static_cast<std::size_t>(i / 6 % 6)]),
          static_cast<uint8_t>(kCubeLevels[static_cast<std::size_t>(i % 6)])};
}

int distance(Rgb a, Rgb b) {
  const int dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b;
  return dr * dr + dg * dg + db * db;
}

// The 16 PC colours' entries, worked out once.
const std::array<int, 16>& pcPaletteEntries() {
  static const std::array<int, 16> entries = [] {
    std::array<int, 16> e{};
    for (std::size_t i = 0; i < e.size(); ++i) e[i] = nearestPaletteEntry(kPalette[i]);
    return e;
  }();
  return entries;
}

}  // namespace

ColorDepth colorDepthFor(int terminfoColors, const char* colorterm) {
  if (colorterm != nullptr) {
    const std::string_view v = colorterm;
    if (v == "truecolor" || v == "24bit") return ColorDepth::TrueColor;
  }
  return terminfoColors >= 256 ? ColorDepth::Palette256 : ColorDepth::Ansi16;
}

int ansiForeground(int pcColor) {
  const int c = pcColor & 15;
  const int ansi = (c & 2) | ((c & 1) << 2) | ((c & 4) >> 2);
  return (c & 8) ? 90 + ansi : 30 + ansi;
}

int nearestPaletteEntry(Rgb c) {
  int best = 16, bestDistance = distance(c, paletteEntry(16));
  for (int n = 17; n < 256; ++n) {
    const int d = distance(c, paletteEntry(n));
    if (d < bestDistance) best = n, bestDistance = d;
  }
  return best;
}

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
  }
}

}  // namespace display
