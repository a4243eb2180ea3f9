/*
 * Encodes palette pictures as sixel data and reads terminal replies about sixel support.
 * sixelImage scales the whole screen and hands it to sixelPicture, which cuts out a rectangle,
 * declares the palette and then writes bands of six rows. Within a band each colour present is
 * drawn in a pass of its own over the same columns.
 */
#include "display/sixel.h"

#include <algorithm>
#include <array>

#include "display/palette.h"
#include "display/resample.h"

namespace display {

namespace {

int percent(uint8_t v) {
  // Adding 127 rounds to the nearest percent: 170 gives 67, where plain division would give 66.
  return (v * 100 + 127) / 255;
}

// One colour's run of sixel characters, run-length coded.
void appendRun(std::string& out, char c, int count) {
  // A repeat count pays off from four on: "!4A" is three characters, while "!3A" would save
  // nothing over "AAA".
  if (count >= 4) {
    out += '!';
    out += std::to_string(count);
    out += c;
  } else {
    out.append(static_cast<std::size_t>(count), c);
  }
}

}  // namespace

std::string sixelImage(const gfx::Framebuffer& fb, int width, int height) {
  return sixelPicture(resample(fb, width, height), width, 0, 0, width, height, fb);
}

std::string sixelPicture(const std::vector<uint8_t>& picture, int pictureWidth, int x0, int y0,
                         int width, int height, const gfx::Framebuffer& fb) {
  // The rectangle's pixels, row after row.
  std::vector<uint8_t> pic(static_cast<std::size_t>(std::max(width, 0)) *
                           static_cast<std::size_t>(std::max(height, 0)));
  // Nothing is clipped here: the rectangle must lie inside picture, whose rows are pictureWidth
  // long.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pic[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
          static_cast<std::size_t>(x)] =
          picture[static_cast<std::size_t>(y0 + y) * static_cast<std::size_t>(pictureWidth) +
                  static_cast<std::size_t>(x0 + x)];
  // P1 9: square pixels; P2 1: the picture paints every pixel itself (colour 0 included).
  std::string out = "\x1bP9;1;0q\"1;1;" + std::to_string(width) + ";" + std::to_string(height);
  const int colors = fb.colors == 2 ? 2 : 16;
  for (int c = 0; c < colors; ++c) {
    const Rgb rgb = pixelColor(fb, static_cast<uint8_t>(c));
    // Appended piece by piece: one long concatenation trips a false GCC 12 -Wrestrict.
    out += '#';
    out += std::to_string(c);
    out += ";2;";
    out += std::to_string(percent(rgb.r));
    out += ';';
    out += std::to_string(percent(rgb.g));
    out += ';';
    out += std::to_string(percent(rgb.b));
  }
  std::vector<uint8_t> bits(static_cast<std::size_t>(width));
  for (int top = 0; top < height; top += 6) {
    // The last band may be shorter: a height of 400 makes 66 full bands and one of 4 rows.
    const int rows = std::min(6, height - top);
    std::array<bool, 16> present{};
    for (int r = 0; r < rows; ++r) {
      for (int x = 0; x < width; ++x) {
        present[pic[static_cast<std::size_t>(top + r) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)] &
                15] = true;
      }
    }
    bool firstColor = true;
    for (int c = 0; c < colors; ++c) {
      if (!present[static_cast<std::size_t>(c)]) continue;
      int last = -1;  // the last column with a dot of this colour
      for (int x = 0; x < width; ++x) {
        uint8_t b = 0;
        for (int r = 0; r < rows; ++r) {
          if (pic[static_cast<std::size_t>(top + r) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)] == c) {
            b = static_cast<uint8_t>(b | (1 << r));
          }
        }
        bits[static_cast<std::size_t>(x)] = b;
        if (b != 0) last = x;
      }
      // '$' goes back to the left edge of the same band, so this colour's dots join those already
      // drawn.
      if (!firstColor) out += '$';
      firstColor = false;
      out += '#';
      out += std::to_string(c);
      // Empty columns after the last dot are not sent, but those before it are, since they hold
      // the position of what follows.
      for (int x = 0; x <= last;) {
        int run = 1;
        while (x + run <= last &&
               bits[static_cast<std::size_t>(x + run)] == bits[static_cast<std::size_t>(x)]) {
          ++run;
        }
        // The six bits, top row lowest, are offset from '?': dots in rows 0 and 2 make 5, which is
        // sent as 'D'.
        appendRun(out, static_cast<char>('?' + bits[static_cast<std::size_t>(x)]), run);
        x += run;
      }
    }
    // '-' starts the next band; after the final one it would move below the picture.
    if (top + 6 < height) out += '-';
  }
  out += "\x1b\\";
  return out;
}

std::optional<SixelLimit> sixelGeometryReply(const std::vector<int>& params) {
  // The size is tested first because the other tests index params. {2, 0, 1000, 800} gives 1000 x
  // 800.
  if (params.size() < 4 || params[0] != 2 || params[1] != 0 || params[2] <= 0 || params[3] <= 0)
    return std::nullopt;
  return SixelLimit{params[2], params[3]};
}

bool attributesListSixel(const std::vector<int>& params) {
  // The first parameter is not a feature, so the search starts after it: {64, 4} passes, {4} does
  // not.
  return params.size() > 1 && std::find(params.begin() + 1, params.end(), 4) != params.end();
}

}  // namespace display
