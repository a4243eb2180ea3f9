#pragma once
// Encoding 16-colour pictures as PNG (colour type 3, four bits a pixel, 16 palette entries),
// into memory or into a file.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "display/palette.h"
#include "gfx/framebuffer.h"

namespace display {

/// The zlib level pictures are written with: for chart pictures about a quarter of the time
/// of the default level, in files about a fifth larger.
inline constexpr int kFastPngLevel = 2;

/// A picture of palette indices: one byte a pixel, row after row, only the low four bits
/// used, and the colours of the 16 indices.
struct IndexedImage {
  int width = 0;
  int height = 0;
  const uint8_t* indices = nullptr;  ///< width * height bytes
  std::array<Rgb, 16> palette{};
};

/// The PNG file of image at zlib level 0..9; empty when the image has no pixels or memory
/// runs out.
std::vector<uint8_t> encodePalettePng(const IndexedImage& image, int zlibLevel = kFastPngLevel);

/// The PNG file of fb in the colours of its mode (palette.h); empty when fb holds no
/// complete picture.
std::vector<uint8_t> encodePng(const gfx::Framebuffer& fb, int zlibLevel = kFastPngLevel);

/// Writes encodePng(fb) to path. The picture goes to a temporary file that replaces the path
/// only once it is complete, so on any failure the path stays as it was (an earlier picture, a
/// device node) and only the temporary file is removed. False on failure, with the errno of
/// the failed file step in *error when given (0 for a framebuffer that is no picture).
bool writePng(const gfx::Framebuffer& fb, const std::string& path, int* error = nullptr);

/// The PNG file of the rectangle (x, y, w, h) of fb, as encodePng does it for the whole
/// screen; empty when the rectangle is not wholly on the screen. Terminal frames and strips.
std::vector<uint8_t> encodePngRegion(const gfx::Framebuffer& fb, int x, int y, int w, int h,
                                     int zlibLevel);

}  // namespace display
