#pragma once
// The sixel picture of a framebuffer.

#include <string>

#include "gfx/framebuffer.h"

namespace display {

// A complete sixel image (DCS ... ST) of fb scaled to width x height pixels, with the 16
// palette colours in colour registers 0..15 (0..1 in the two-colour mode).
std::string sixelImage(const gfx::Framebuffer& fb, int width, int height);

}  // namespace display
