#pragma once
// The sixel picture of a framebuffer.

#include <cstdint>
#include <string>
#include <vector>

#include "gfx/framebuffer.h"

namespace display {

// A complete sixel image (DCS ... ST) of fb scaled to width x height pixels, with the 16
// palette colours in colour registers 0..15 (0..1 in the two-colour mode).
std::string sixelImage(const gfx::Framebuffer& fb, int width, int height);

// The same for the rectangle (x0, y0, width, height) of a picture of fb already scaled
// (resample()), pictureWidth pixels across.
std::string sixelPicture(const std::vector<uint8_t>& picture, int pictureWidth, int x0, int y0,
                         int width, int height, const gfx::Framebuffer& fb);

}  // namespace display
