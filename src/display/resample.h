#pragma once
// Scaling a framebuffer to the picture size a terminal can show.

#include <cstdint>
#include <vector>

#include "gfx/framebuffer.h"

namespace display {

// Colour indices of a width x height picture of fb. Each picture pixel covers a box of the
// screen; enlarged it repeats the nearest pixel, reduced it takes the most frequent colour of
// its box other than black (black only when the box is all black), so that one-pixel lines and
// small text survive the reduction. At the screen's own size it is the screen.
std::vector<uint8_t> resample(const gfx::Framebuffer& fb, int width, int height);

// The largest picture of the screen's 4:3 shape (as a monitor shows every mode) that fits
// into availableWidth x availableHeight pixels; at least 1 x 1.
struct PictureSize {
  int width = 1;
  int height = 1;
};
PictureSize fitFourByThree(int availableWidth, int availableHeight);

}  // namespace display
