#pragma once
// Writing a framebuffer as a PNG file.

#include <string>

#include "gfx/framebuffer.h"

namespace display {

// An indexed-colour PNG of fb in the palette of palette.h. False when the file cannot be
// written; a partly written file is removed.
bool writePng(const gfx::Framebuffer& fb, const std::string& path);

}  // namespace display
