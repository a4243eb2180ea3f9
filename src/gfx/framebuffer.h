#pragma once
// A graphics screen: one colour index (0..15) per pixel.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gfx {

enum class Adapter { Vga, Ega, Cga };

// A text the graphics library drew on the screen, kept so that a terminal too coarse for the
// pixels can write it as real characters. The box is the pixels the text covers after
// justification (inclusive; it may reach outside the screen).
struct DrawnText {
  std::string text;  // code page 437
  int x = 0, y = 0;  // the anchor given to the drawing call
  int font = 0, size = 1;
  int multX = 1, divX = 1, multY = 1, divY = 1;
  int horizontal = 0, vertical = 2;  // justification, as the library's constants
  int color = 15;
  int writeMode = 0;  // the mode selected when it was drawn (text itself always copies)
  int left = 0, top = 0, right = 0, bottom = 0;

  // The rectangle covers the middle of the text's box: the text is gone from the screen (a
  // bar that clips one edge row of it, as the chart's status band does, leaves it readable).
  bool coveredBy(int l, int t, int r, int b) const {
    const int midX = left + (right - left) / 2, midY = top + (bottom - top) / 2;
    return l <= midX && midX <= r && t <= midY && midY <= b;
  }
};

struct Framebuffer {
  int width = 0;
  int height = 0;
  int colors = 16;              // 16, or 2 in the CGA mode
  int biosMode = 18;            // 18 VGA 640x480, 16 EGA 640x350, 6 CGA 640x200
  int planes = 4;               // bit planes of the mode, for printers that print planes
  std::vector<uint8_t> pixels;  // row after row
  // Bumped by every drawing operation, so a viewer can skip unchanged frames.
  uint64_t version = 0;
  // The texts drawn since the last clear, oldest first. Clearing the screen, or a filled bar
  // or a later text over the middle of a text's box, removes it; lines pass through texts and
  // keep them (the chart's cursor and curve cross labels that stay on the screen).
  std::vector<DrawnText> texts;

  static Framebuffer forAdapter(Adapter adapter);
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t get(int x, int y) const {
    return contains(x, y) ? pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)]
                          : 0;
  }
};

}  // namespace gfx
