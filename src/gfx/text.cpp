#include "gfx/text.h"

#include <algorithm>

#include "gfx/bitmap_font.h"
#include "gfx/raster.h"
#include "gfx/stroke_font.h"

namespace gfx {

namespace {

// Pixels per font unit of each stroked font at size 1, across and down, chosen so the chart's
// texts fit its layouts: triplex at size 4 is 29 rows high (the product line between the title
// and the status band of 480-line screens) and at a quarter of that 8 rows (200-line screens);
// the small font at user scale 1/1 x 3/4 is 7 rows high and narrow enough for the moon line at
// 3/2 across; the sans serif day captions at size 1 are 13 rows high.
//
// Above its capitals a font's box may hold blank rows. The sans serif font, drawn only for the
// day captions of 350- and 480-line screens, keeps one: the captions hang top-justified from
// the last row of the status band, which every status line clears, and the blank row is what
// lies on it.
struct StrokeUnits {
  Scale x;
  Scale y;
  int blankRowsAbove = 0;
};
constexpr StrokeUnits kUnits[4] = {
    {{1, 1}, {1, 1}},       // the bitmap font: unused
    {{1, 3}, {1, 3}},       // triplex
    {{2, 25}, {2, 21}},     // small
    {{11, 20}, {4, 7}, 1},  // sans serif
};

constexpr int kCapUnits = kStrokeBaseline - kStrokeCapTop;

Scale scaleFor(Scale unit, int size, int mult, int div) {
  if (size > 0) return {unit.num * size, unit.den};
  if (mult <= 0 || div <= 0) return {unit.num * 4, unit.den};
  return {unit.num * 4 * mult, unit.den * div};
}

// round(v * s), halves up, for v >= 0 and for negative v alike.
long long scaled(long long v, Scale s) {
  const long long n = 2 * v * s.num + s.den;
  const long long d = 2 * s.den;
  long long q = n / d;
  if (n % d != 0 && n < 0) --q;
  return q;
}

// The stroked glyph drawn for a code page 437 code, or null for a blank.
const StrokeGlyph* strokeGlyph(const StrokeFontData& data, unsigned char code) {
  int index = -1;
  if (code >= 32 && code <= 126) {
    index = code - 32;
  } else if (code == 0xB3) {
    index = '|' - 32;
  } else if (code == 0xC4) {
    index = '-' - 32;
  }
  if (index < 0 || index >= data.glyphCount) return nullptr;
  return &data.glyphs[index];
}

int strokeAdvance(const StrokeFontData& data, unsigned char code) {
  const StrokeGlyph* g = strokeGlyph(data, code);
  if (g == nullptr) g = strokeGlyph(data, ' ');
  return g == nullptr ? 0 : g->right - g->left;
}

// Text placed far off the screen must not overflow: positions are summed wide, then clamped to a
// range where nothing is visible and nothing overflows either.
int clampPosition(long long v) {
  return static_cast<int>(std::clamp(v, -(1LL << 30), 1LL << 30));
}

int blankRowsAbove(const TextStyle& style) {
  return strokeFontData(style.font) == nullptr
             ? 0
             : kUnits[std::clamp(style.font, 0, 3)].blankRowsAbove;
}

int bitmapMagnification(const TextStyle& style) {
  return std::max(style.size, 1);
}

// The top left corner of the text's box after justification.
void justify(const TextStyle& style, int width, int height, int& x, int& y) {
  long long left = x, top = y;
  if (style.horizontal == 1) left -= width / 2;
  if (style.horizontal == 2) left -= width;
  if (style.vertical == 1) top -= height / 2;
  if (style.vertical == 0) top -= height - 1;
  x = clampPosition(left);
  y = clampPosition(top);
}

void drawBitmapText(Framebuffer& fb, int magnification, int x, int y, std::string_view text,
                    int color) {
  const int cell = kBitmapCell * magnification;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const BitmapGlyph& glyph = bitmapGlyph(static_cast<unsigned char>(text[i]));
    const long long left = x + static_cast<long long>(i) * cell;
    if (left >= fb.width) break;
    if (left + cell <= 0) continue;
    for (int r = 0; r < kBitmapCell; ++r) {
      for (int c = 0; c < kBitmapCell; ++c) {
        if ((glyph[static_cast<std::size_t>(r)] & (0x80 >> c)) == 0) continue;
        const int px = static_cast<int>(left) + c * magnification;
        fillRect(fb, px, y + r * magnification, px + magnification - 1,
                 y + (r + 1) * magnification - 1, color);
      }
    }
  }
}

void drawStrokeText(Framebuffer& fb, const StrokeFontData& data, Scale sx, Scale sy, int x, int y,
                    std::string_view text, int color) {
  long long pen = 0;  // font units from the left edge of the text
  for (char ch : text) {
    const auto code = static_cast<unsigned char>(ch);
    const StrokeGlyph* g = strokeGlyph(data, code);
    if (g != nullptr) {
      bool penDown = false;
      int px = 0, py = 0;
      for (int v = 0; v < g->count; ++v) {
        const int8_t* vertex = data.vertices + 2 * (g->first + v);
        if (vertex[0] == kPenUp) {
          penDown = false;
          continue;
        }
        const int nx = clampPosition(x + scaled(pen + vertex[0] - g->left, sx));
        const int ny = clampPosition(y + scaled(vertex[1] - kStrokeCapTop, sy));
        if (penDown) {
          forEachLinePixel(px, py, nx, ny, 1, fb.width, fb.height,
                           PixelWriter(fb, color, WriteMode::Copy));
        } else {
          plotPixel(fb, nx, ny, color, WriteMode::Copy);
        }
        px = nx, py = ny, penDown = true;
      }
    }
    pen += strokeAdvance(data, code);
  }
}

}  // namespace

Scale strokeScaleX(const TextStyle& style) {
  const int f = std::clamp(style.font, 0, 3);
  return scaleFor(kUnits[f].x, style.size, style.multX, style.divX);
}

Scale strokeScaleY(const TextStyle& style) {
  const int f = std::clamp(style.font, 0, 3);
  return scaleFor(kUnits[f].y, style.size, style.multY, style.divY);
}

int measureTextWidth(const TextStyle& style, std::string_view text) {
  const StrokeFontData* data = strokeFontData(style.font);
  if (data == nullptr) {
    return static_cast<int>(text.size()) * kBitmapCell * bitmapMagnification(style);
  }
  long long units = 0;
  for (char ch : text) units += strokeAdvance(*data, static_cast<unsigned char>(ch));
  return static_cast<int>(scaled(units, strokeScaleX(style)));
}

int measureTextHeight(const TextStyle& style) {
  if (strokeFontData(style.font) == nullptr) return kBitmapCell * bitmapMagnification(style);
  return blankRowsAbove(style) + static_cast<int>(scaled(kCapUnits, strokeScaleY(style))) + 1;
}

TextBox measureTextBox(const TextStyle& style, int x, int y, std::string_view text) {
  const int width = measureTextWidth(style, text);
  const int height = measureTextHeight(style);
  justify(style, width, height, x, y);
  return {x, y, x + std::max(width, 1) - 1, y + std::max(height, 1) - 1};
}

void drawText(Framebuffer& fb, const TextStyle& style, int x, int y, std::string_view text,
              int color) {
  justify(style, measureTextWidth(style, text), measureTextHeight(style), x, y);
  const StrokeFontData* data = strokeFontData(style.font);
  if (data == nullptr) {
    drawBitmapText(fb, bitmapMagnification(style), x, y, text, color);
  } else {
    drawStrokeText(fb, *data, strokeScaleX(style), strokeScaleY(style), x,
                   y + blankRowsAbove(style), text, color);
  }
}

}  // namespace gfx
