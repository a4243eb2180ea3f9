// Every text the program shows, on every kind of terminal, read back from the bytes it sends:
// the colours are worked out from the SGR sequences alone, as the terminal would show them.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "display/text_cells.h"
#include "term/presenter.h"

namespace {

using display::Rgb;

// A terminal's colours: its 16 ANSI colours, its default pen, the 256-colour cube it assumes.
struct ModelPalette {
  std::array<Rgb, 16> ansi;
  Rgb defaultFg{229, 229, 229}, defaultBg{0, 0, 0};
};

Rgb entry256(int n, const ModelPalette& p) {
  if (n < 16) return p.ansi[static_cast<std::size_t>(n)];
  if (n >= 232) {
    const auto v = static_cast<uint8_t>(8 + 10 * (n - 232));
    return {v, v, v};
  }
  static const int levels[] = {0, 95, 135, 175, 215, 255};
  const int i = n - 16;
  return {static_cast<uint8_t>(levels[i / 36]), static_cast<uint8_t>(levels[i / 6 % 6]),
          static_cast<uint8_t>(levels[i % 6])};
}

// One visible character as the terminal shows it.
struct ShownText {
  Rgb fg, bg;
  bool concealed = false;
  std::string sgr;  // the sequence in force, for the failure message
};

// Reads the bytes: SGR changes the pen, other sequences are skipped, every other printable
// byte that is not a space is a text.
std::vector<ShownText> textsShown(const std::string& bytes, const ModelPalette& p) {
  std::vector<ShownText> out;
  Rgb fg = p.defaultFg, bg = p.defaultBg;
  bool reverse = false, concealed = false;
  std::string sgr;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] == '\x1b' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
      std::size_t end = i + 2;
      while (end < bytes.size() && !(bytes[end] >= 0x40 && bytes[end] <= 0x7E)) ++end;
      if (end < bytes.size() && bytes[end] == 'm') {
        const std::string params = bytes.substr(i + 2, end - i - 2);
        sgr = params;
        std::vector<int> v;
        for (std::size_t at = 0; at <= params.size();) {
          const std::size_t semi = std::min(params.find(';', at), params.size());
          v.push_back(semi > at ? std::stoi(params.substr(at, semi - at)) : 0);
          at = semi + 1;
        }
        for (std::size_t k = 0; k < v.size(); ++k) {
          const int n = v[k];
          if (n == 0) fg = p.defaultFg, bg = p.defaultBg, reverse = concealed = false;
          if (n == 7) reverse = true;
          if (n == 8) concealed = true;
          if (n >= 30 && n <= 37) fg = p.ansi[static_cast<std::size_t>(n - 30)];
          if (n >= 90 && n <= 97) fg = p.ansi[static_cast<std::size_t>(n - 90 + 8)];
          if (n >= 40 && n <= 47) bg = p.ansi[static_cast<std::size_t>(n - 40)];
          if (n >= 100 && n <= 107) bg = p.ansi[static_cast<std::size_t>(n - 100 + 8)];
          if ((n == 38 || n == 48) && k + 2 < v.size() && v[k + 1] == 5) {
            (n == 38 ? fg : bg) = entry256(v[k + 2], p);
            k += 2;
          } else if ((n == 38 || n == 48) && k + 4 < v.size() && v[k + 1] == 2) {
            (n == 38 ? fg : bg) =
                Rgb{static_cast<uint8_t>(v[k + 2]), static_cast<uint8_t>(v[k + 3]),
                    static_cast<uint8_t>(v[k + 4])};
            k += 4;
          }
        }
      }
      i = end;
      continue;
    }
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b > ' ' && b != 0x7F && (b < 0x80 || b >= 0xC0))
      out.push_back({reverse ? bg : fg, reverse ? fg : bg, concealed, sgr});
  }
  return out;
}

// The palettes of the test: xterm's (TERM=xterm shows 8 colours and their bright forms), a
// console's exact VGA colours, and a light theme's.
ModelPalette xtermPalette() {
  return {display::kXtermAnsiPalette};
}
ModelPalette vgaPalette() {
  ModelPalette p;
  for (int pc = 0; pc < 16; ++pc) {
    const int sgr = display::ansiForeground(pc);
    p.ansi[static_cast<std::size_t>(sgr >= 90 ? sgr - 82 : sgr - 30)] =
        display::kPalette[static_cast<std::size_t>(pc)];
  }
  return p;
}

struct Mode {
  const char* name;
  display::TerminalColors colors;
  ModelPalette palette;
};

std::vector<Mode> modes() {
  display::TerminalColors reported(display::ColorDepth::Ansi16);
  reported.ansi = vgaPalette().ansi;
  ModelPalette light = xtermPalette();
  light.defaultFg = {0, 0, 0};
  light.defaultBg = {255, 255, 255};
  return {
      {"8-colour xterm", display::ColorDepth::Ansi16, xtermPalette()},
      {"16 colours, palette reported", reported, vgaPalette()},
      {"256 colours", display::ColorDepth::Palette256, xtermPalette()},
      {"24-bit", display::ColorDepth::TrueColor, xtermPalette()},
      {"NO_COLOR, dark theme", display::ColorDepth::Monochrome, xtermPalette()},
      {"NO_COLOR, light theme", display::ColorDepth::Monochrome, light},
  };
}

// Each character of `bytes` under 4.5:1, as "mode: sgr contrast" lines.
std::string unreadable(const Mode& mode, const std::string& bytes, const char* what) {
  std::string failures;
  for (const ShownText& t : textsShown(bytes, mode.palette)) {
    const double ratio = display::contrastRatio(t.fg, t.bg);
    if (t.concealed || ratio >= display::kMinimumTextContrast) continue;
    char line[160];
    std::snprintf(line, sizeof line, "%s, %s: SGR %s gives %.2f:1\n", mode.name, what,
                  t.sgr.c_str(), ratio);
    failures += line;
  }
  return failures;
}

TEST(Contrast, EveryAttributeOfTheTextScreenIsReadableInEveryMode) {
  for (const Mode& mode : modes()) {
    std::string failures;
    for (int videoMode : {3, 7}) {
      for (int attr = 0; attr < 256; ++attr) {
        // The same colour before and behind is how a screen hides a text on purpose.
        const bool hidden = videoMode == 3 ? (attr & 15) == ((attr >> 4) & 7) : (attr & 0x77) == 0;
        if (hidden) continue;
        const std::string bytes =
            term::sgrForAttribute(static_cast<uint8_t>(attr), mode.colors, videoMode) + "A";
        failures += unreadable(mode, bytes, videoMode == 3 ? "colour screen" : "mode 7");
      }
    }
    EXPECT_EQ(failures, "");
  }
}

TEST(Contrast, EveryTextOfTheTextCellChartIsReadableInEveryMode) {
  // Every text colour on every background the chart's cells can have.
  display::CellGrid grid(16, 16);
  for (int fg = 0; fg < 16; ++fg)
    for (int bg = 0; bg < 16; ++bg)
      if (fg != bg) grid.at(fg, bg) = {'S', static_cast<uint8_t>(fg), static_cast<uint8_t>(bg)};
  for (const Mode& mode : modes())
    EXPECT_EQ(unreadable(mode, display::renderCellGrid(nullptr, grid, mode.colors), "chart"), "");
}

TEST(Contrast, NoColorSendsNoColour) {
  display::CellGrid grid(16, 2);
  for (int c = 0; c < 16; ++c) {
    grid.at(c, 0) = {'S', static_cast<uint8_t>(c), 0};
    grid.at(c, 1) = {display::kQuadrant + 5, static_cast<uint8_t>(c), 0};
  }
  std::string bytes = display::renderCellGrid(nullptr, grid, display::ColorDepth::Monochrome);
  for (int attr = 0; attr < 256; ++attr)
    bytes += term::sgrForAttribute(static_cast<uint8_t>(attr), display::ColorDepth::Monochrome);
  // Only reset, bold, underline, blink, reverse and conceal: never a colour number.
  for (std::size_t at = bytes.find("\x1b["); at != std::string::npos;
       at = bytes.find("\x1b[", at + 1)) {
    const std::size_t end = bytes.find_first_of("mHG", at + 2);
    if (end == std::string::npos || bytes[end] != 'm') continue;
    std::string params = bytes.substr(at + 2, end - at - 2);
    for (std::size_t from = 0; from <= params.size();) {
      const std::size_t semi = std::min(params.find(';', from), params.size());
      const std::string n = params.substr(from, semi - from);
      EXPECT_TRUE(n == "0" || n == "1" || n == "4" || n == "5" || n == "7" || n == "8")
          << "SGR " << params;
      from = semi + 1;
    }
  }
  // Reverse video keeps the selected bar of a menu (black on grey) apart from its items.
  EXPECT_EQ(term::sgrForAttribute(0x70, display::ColorDepth::Monochrome), "\x1b[0;7m");
  EXPECT_EQ(term::sgrForAttribute(0x0F, display::ColorDepth::Monochrome), "\x1b[0;1m");
  EXPECT_EQ(term::sgrForAttribute(0x01, display::ColorDepth::Monochrome), "\x1b[0;4m");
}

}  // namespace
