/*
 * Scales the framebuffer by mapping each output pixel to a box of screen pixels, and works out the
 * 4:3 size that fits a given area. The box edges are computed per axis beforehand, so the pixel
 * loops just look them up.
 */
#include "display/resample.h"

#include <algorithm>
#include <array>

namespace display {

std::vector<uint8_t> resample(const gfx::Framebuffer& fb, int width, int height) {
  std::vector<uint8_t> out(static_cast<std::size_t>(std::max(width, 0)) *
                           static_cast<std::size_t>(std::max(height, 0)));
  // A picture without pixels comes back empty; a framebuffer without pixels gives a picture of all
  // zeros.
  if (width <= 0 || height <= 0 || fb.width <= 0 || fb.height <= 0) return out;
  // Box edges along each axis, computed once.
  auto edges = [](int src, int dst) {
    std::vector<int> e(static_cast<std::size_t>(dst) + 1);
    for (int i = 0; i <= dst; ++i) {
      // Multiplied as long long to avoid overflow. Reducing 640 to 320 gives edges 0, 2, 4...;
      // enlarging 2 to 4 gives 0, 0, 1, 1, 2.
      e[static_cast<std::size_t>(i)] = static_cast<int>(static_cast<long long>(i) * src / dst);
    }
    return e;
  };
  const std::vector<int> ex = edges(fb.width, width);
  const std::vector<int> ey = edges(fb.height, height);
  for (int y = 0; y < height; ++y) {
    const int y0 = ey[static_cast<std::size_t>(y)];
    // Enlarging makes neighbouring edges equal, so an empty box is widened to one pixel.
    const int y1 = std::max(y0 + 1, ey[static_cast<std::size_t>(y) + 1]);
    for (int x = 0; x < width; ++x) {
      const int x0 = ex[static_cast<std::size_t>(x)];
      const int x1 = std::max(x0 + 1, ex[static_cast<std::size_t>(x) + 1]);
      uint8_t value = 0;
      if (x1 - x0 == 1 && y1 - y0 == 1) {
        value = fb.get(x0, y0);
      } else {
        std::array<int, 16> counts{};
        for (int sy = y0; sy < y1; ++sy) {
          for (int sx = x0; sx < x1; ++sx) ++counts[fb.get(sx, sy) & 15];
        }
        int best = 0;
        // Colour 0 is left out of the contest, and on a tie the lower index wins.
        for (int c = 1; c < 16; ++c) {
          if (counts[static_cast<std::size_t>(c)] > best) {
            best = counts[static_cast<std::size_t>(c)];
            value = static_cast<uint8_t>(c);
          }
        }
      }
      out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)] = value;
    }
  }
  return out;
}

PictureSize fitFourByThree(int availableWidth, int availableHeight) {
  PictureSize p;
  const long long w = std::max(availableWidth, 1);
  const long long h = std::max(availableHeight, 1);
  // Compares w/h with 4/3 without dividing: 1000 x 600 is limited by height and gives 800 x 600,
  // 600 x 600 by width and gives 600 x 450.
  if (w * 3 >= h * 4) {
    p.height = static_cast<int>(h);
    p.width = static_cast<int>(std::max(1LL, h * 4 / 3));
  } else {
    p.width = static_cast<int>(w);
    p.height = static_cast<int>(std::max(1LL, w * 3 / 4));
  }
  return p;
}

}  // namespace display
