#pragma once
// A graphics screen: one colour index (0..15) per pixel.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gfx {

enum class Adapter { Vga, Ega, Cga };

struct Framebuffer {
  int width = 0;
  int height = 0;
  int colors = 16;              // 16, or 2 in the CGA mode
  int biosMode = 18;            // 18 VGA 640x480, 16 EGA 640x350, 6 CGA 640x200
  int planes = 4;               // bit planes of the mode, for printers that print planes
  std::vector<uint8_t> pixels;  // row after row
  // Bumped by every drawing operation, so a viewer can skip unchanged frames.
  uint64_t version = 0;

  static Framebuffer forAdapter(Adapter adapter);
  bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  uint8_t get(int x, int y) const {
    return contains(x, y) ? pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                   static_cast<std::size_t>(x)]
                          : 0;
  }
};

}  // namespace gfx
