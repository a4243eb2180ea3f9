#pragma once
// The outlines of the stroked fonts 1..3, generated during the build from the Hershey data in
// data/fonts/ (tools/gen_stroke_fonts.cpp). Coordinates are font units, y growing downwards,
// with the capitals from kStrokeCapTop to kStrokeBaseline.

#include <cstdint>

namespace gfx {

inline constexpr int kStrokeCapTop = -12;
inline constexpr int kStrokeBaseline = 9;
// A vertex with this x lifts the pen before the next one.
inline constexpr int8_t kPenUp = -128;

struct StrokeGlyph {
  int8_t left = 0;  // the glyph's left and right edges: its advance is right - left
  int8_t right = 0;
  uint16_t first = 0;  // its vertices are vertices[first .. first + count), as x, y pairs
  uint16_t count = 0;
};

struct StrokeFontData {
  const StrokeGlyph* glyphs = nullptr;  // glyphs[code - firstCode]
  int firstCode = 32;
  int glyphCount = 0;
  const int8_t* vertices = nullptr;
};

// Font 1 triplex, 2 small, 3 sans serif; null for any other number.
const StrokeFontData* strokeFontData(int font);

}  // namespace gfx
