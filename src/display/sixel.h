#pragma once
// The sixel picture of a framebuffer.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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

/// XTSMGRAPHICS: read the largest (4) sixel graphics geometry (2). The current geometry (1)
/// would be the first window's, which a window made larger later must not be held to.
inline constexpr std::string_view kSixelGeometryQuery = "\x1b[?2;4;0S";

/// The largest sixel image the terminal takes, in pixels.
struct SixelLimit {
  int width = 0, height = 0;
};
/// The limit in the parameters of an XTSMGRAPHICS reply (CSI ? 2 ; 0 ; w ; h S: item 2,
/// status 0 for success); nothing for another item, a failure or a size that is not positive.
std::optional<SixelLimit> sixelGeometryReply(const std::vector<int>& params);

/// Whether a device-attributes reply lists sixel graphics: its first parameter is the
/// terminal's class, the features follow, and 4 is sixel (as a class it means nothing).
bool attributesListSixel(const std::vector<int>& params);

}  // namespace display
