#pragma once
// Writing a framebuffer as a PNG file.

#include <string>
#include <vector>

#include "gfx/framebuffer.h"

namespace display {

// An indexed-colour PNG of fb in the palette of palette.h. The picture goes to a temporary
// file that replaces the path only once it is complete, so on any failure the path stays as
// it was (an earlier picture, a device node) and only the temporary file is removed. False on
// failure; libpng prints nothing of its own, and the errno of a failed file step is in
// *error when given (0 for a framebuffer that is no picture).
bool writePng(const gfx::Framebuffer& fb, const std::string& path, int* error = nullptr);

// An indexed-colour PNG (4 bits a pixel, 1 in the two-colour mode) of the rectangle (x, y, w,
// h) of fb, in memory, compressed at zlib level `level` (1 is the fastest) without row
// filters; empty when the rectangle is not on the screen or encoding fails.
std::vector<unsigned char> pngBytes(const gfx::Framebuffer& fb, int x, int y, int w, int h,
                                    int level);

}  // namespace display
