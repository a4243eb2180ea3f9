#pragma once
// Writing a framebuffer as a PNG file.

#include <string>
#include <vector>

#include "gfx/framebuffer.h"

namespace display {

// An indexed-colour PNG of fb in the palette of palette.h. False when the file cannot be
// written; a partly written file is removed.
bool writePng(const gfx::Framebuffer& fb, const std::string& path);

// An indexed-colour PNG (4 bits a pixel, 1 in the two-colour mode) of the rectangle (x, y, w,
// h) of fb, in memory, compressed at zlib level `level` (1 is the fastest) without row
// filters; empty when the rectangle is not on the screen or encoding fails.
std::vector<unsigned char> pngBytes(const gfx::Framebuffer& fb, int x, int y, int w, int h,
                                    int level);

}  // namespace display
