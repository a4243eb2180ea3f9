#pragma once
// Text in the four fonts: measurement and drawing on a framebuffer for a given text style.
// The graphics library keeps the current style; these functions are its text engine.

#include <string_view>

#include "gfx/framebuffer.h"

namespace gfx {

struct TextStyle {
  int font = 0;  // kBitmapFont .. kSansSerifFont
  int size = 1;  // 1..10, or 0 for the user scale below
  int multX = 1, divX = 1, multY = 1, divY = 1;
  int horizontal = 0;  // kLeftText, kCenterText, kRightText
  int vertical = 2;    // kBottomText, 1 (centre), kTopText
};

// A rational scale factor: pixels per font unit.
struct Scale {
  long long num = 1;
  long long den = 1;
};

// Pixels per font unit of a stroked font in the style, across and down. User scale 1/1 is the
// font's size 4, its design size.
Scale strokeScaleX(const TextStyle& style);
Scale strokeScaleY(const TextStyle& style);

// Width of the text in pixels; the height is the font's: the cell of the bitmap font, the
// capitals of a stroked font (both ends included) below the blank rows its box keeps above
// them (one for the sans serif font, none for the others). Descenders reach below it.
int measureTextWidth(const TextStyle& style, std::string_view text);
int measureTextHeight(const TextStyle& style);

// The pixels the text covers once justified about (x, y), inclusive: the width across, the
// font's height down.
struct TextBox {
  int left = 0, top = 0, right = 0, bottom = 0;
};
TextBox measureTextBox(const TextStyle& style, int x, int y, std::string_view text);

// Draws the text justified about (x, y) in copy mode, clipped to the screen.
void drawText(Framebuffer& fb, const TextStyle& style, int x, int y, std::string_view text,
              int color);

}  // namespace gfx
