#pragma once
// Font 0: the 8x8 bitmap font, our own design. Glyphs for ASCII 32..126 and the few code page
// 437 characters the chart writes; every other code draws blank.

#include <array>
#include <cstdint>

namespace gfx {

inline constexpr int kBitmapCell = 8;

// Eight rows, top first; bit 7 of a row is the leftmost pixel.
using BitmapGlyph = std::array<uint8_t, 8>;

const BitmapGlyph& bitmapGlyph(unsigned char code);

}  // namespace gfx
