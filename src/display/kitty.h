#pragma once
// The kitty graphics protocol picture of a framebuffer.

#include <string>
#include <string_view>
#include <vector>

#include "gfx/framebuffer.h"

namespace display {

// Image number the program's picture uses, so that each frame replaces the last.
inline constexpr int kKittyImageId = 1;

// The commands that transmit fb as zlib-compressed RGB and show it scaled to cols x rows cells
// at the cursor, without moving the cursor and without replies; the payload is split into
// chunks of 4096 base64 characters.
std::string kittyImage(const gfx::Framebuffer& fb, int cols, int rows);
// The command that removes the picture and frees its data.
std::string kittyDelete();

std::string base64Encode(const std::vector<unsigned char>& data);

}  // namespace display
