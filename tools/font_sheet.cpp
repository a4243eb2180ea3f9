// Draws every font at the sizes and user scales the chart uses, with every printable
// character, into one PNG, to be looked at after a change to a font.
//
//   font_sheet OUT.png [ZOOM]
//
// ZOOM (1..8) enlarges every pixel to a ZOOM x ZOOM square, for looking at the small sizes.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "display/png_file.h"
#include "gfx/graphics.h"
#include "gfx/text.h"

namespace {

struct Sample {
  const char* label;
  gfx::TextStyle style;
};

// The factors come as multiplier and divisor, the horizontal pair before the vertical, so 3, 2, 3,
// 4 asks for 3/2 the width and 3/4 the height. Samples that give factors pass size 0; the others
// leave every factor at 1.
gfx::TextStyle style(int font, int size, int mx = 1, int dx = 1, int my = 1, int dy = 1) {
  gfx::TextStyle s;
  s.font = font;
  s.size = size;
  s.multX = mx, s.divX = dx, s.multY = my, s.divY = dy;
  s.horizontal = gfx::kLeftText;
  s.vertical = gfx::kTopText;
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: font_sheet OUT.png [ZOOM]\n");
    return 2;
  }
  // Text that does not start with a number becomes 0 here, so the range check below refuses it
  // too.
  const int zoom = argc == 3 ? std::atoi(argv[2]) : 1;
  if (zoom < 1 || zoom > 8) {
    std::fprintf(stderr, "font_sheet: ZOOM must be 1..8\n");
    return 2;
  }
  const Sample samples[] = {
      {"bitmap size 1", style(gfx::kBitmapFont, 1)},
      {"bitmap size 2", style(gfx::kBitmapFont, 2)},
      {"small 1/1 x 3/4", style(gfx::kSmallFont, 0, 1, 1, 3, 4)},
      {"small 3/2 x 3/4", style(gfx::kSmallFont, 0, 3, 2, 3, 4)},
      {"small 2/1 x 3/4", style(gfx::kSmallFont, 0, 2, 1, 3, 4)},
      {"sans serif size 1", style(gfx::kSansSerifFont, 1)},
      {"triplex 1/1 x 1/4", style(gfx::kTriplexFont, 0, 1, 1, 1, 4)},
      {"triplex size 3", style(gfx::kTriplexFont, 3)},
      {"triplex size 4", style(gfx::kTriplexFont, 4)},
  };
  // Three lines of codes 32 to 126, leaving out the control code 127; the last line also gets
  // three single-byte codes above ASCII that the fonts must draw.
  std::string all[3];
  for (int c = 32; c < 64; ++c) all[0] += static_cast<char>(c);
  for (int c = 64; c < 96; ++c) all[1] += static_cast<char>(c);
  for (int c = 96; c < 127; ++c) all[2] += static_cast<char>(c);
  all[2] += "\xB3\xC4\xF8";
  const std::string phrases[] = {
      "Chart of Mount Vernon Predictions { 1994 }   Finnowcast",
      "Moon is FULL and nearest and 100% illuminated   \xB3   Moon is 97% illuminated",
      "am Wed Mar 16 pm   Rise 10:35 Set  Best 87.5 Largemouth Bass Yellow Perch",
  };

  gfx::Framebuffer fb;
  fb.width = 1280;
  fb.height = 1400;
  fb.pixels.assign(static_cast<std::size_t>(fb.width * fb.height), 0);
  const gfx::TextStyle labelStyle = style(gfx::kBitmapFont, 1);
  int y = 4;
  for (const Sample& s : samples) {
    gfx::drawText(fb, labelStyle, 4, y, s.label, 14);
    y += 12;
    const int h = gfx::measureTextHeight(s.style);
    // One and a half text heights plus two pixels: a height of 8 steps by 14.
    const int step = h + h / 2 + 2;
    for (const std::string& line : all) {
      gfx::drawText(fb, s.style, 12, y, line, 15);
      y += step;
    }
    for (const std::string& line : phrases) {
      gfx::drawText(fb, s.style, 12, y, line, 11);
      y += step;
    }
    y += 6;
  }
  // The canvas starts taller than needed and is cut to where drawing ended. The width stays the
  // same and pixels are stored row by row, so shrinking the buffer drops only rows at the bottom.
  fb.height = std::min(fb.height, y);
  fb.pixels.resize(static_cast<std::size_t>(fb.width * fb.height));
  gfx::Framebuffer out = fb;
  if (zoom > 1) {
    out.width = fb.width * zoom;
    out.height = fb.height * zoom;
    // At the largest zoom this is at most 10240 x 11200 pixels, which still fits an int.
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), 0);
    for (int yy = 0; yy < out.height; ++yy) {
      for (int xx = 0; xx < out.width; ++xx) {
        // Integer division repeats each source pixel: at zoom 3, columns 0 to 2 read column 0 and
        // columns 3 to 5 read column 1.
        out.pixels[static_cast<std::size_t>(yy * out.width + xx)] = fb.get(xx / zoom, yy / zoom);
      }
    }
  }
  if (!display::writePng(out, argv[1])) {
    std::fprintf(stderr, "font_sheet: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
