#pragma once
// The kitty graphics protocol picture of a framebuffer.

#include <string>
#include <string_view>
#include <vector>

#include "gfx/framebuffer.h"

namespace display {

// Image number the program's picture uses, so that each frame replaces the last; the strips
// sent over it (frame_view.cpp) use the numbers above it.
inline constexpr int kKittyImageId = 1;

// Palette PNGs are compressed at zlib's fastest level: at level 1 a chart is about 11 KB, and
// a frame takes a third of the time of the deflated RGB it replaces.
inline constexpr int kKittyPngLevel = 1;

// The commands that transmit the rectangle (x, y, w, h) of fb as a palette PNG, as image `id`,
// and show it at the cursor over cols x rows cells at z-index z, without moving the cursor and
// without replies; the payload is split into chunks of 4096 base64 characters.
std::string kittyPicture(const gfx::Framebuffer& fb, int x, int y, int w, int h, int id, int cols,
                         int rows, int z);
// The whole screen as image kKittyImageId.
std::string kittyImage(const gfx::Framebuffer& fb, int cols, int rows);
// The command that removes image `id` and frees its data.
std::string kittyDelete(int id = kKittyImageId);

std::string base64Encode(const std::vector<unsigned char>& data);

/// The start-up query: a one-pixel test image the terminal is asked to check, not keep (a=q).
/// A terminal with the protocol answers with an APC reply; others ignore it.
inline constexpr std::string_view kKittyQuery = "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\";
/// Whether the body of an APC string from the terminal (after ESC _, before ST) is the
/// protocol's reply and says "OK".
bool kittyReplyAccepts(std::string_view apcBody);
/// Whether an APC string body is a reply of this protocol at all ("G...").
inline bool isKittyReply(std::string_view apcBody) {
  return !apcBody.empty() && apcBody.front() == 'G';
}
/// What every way out sends when pictures were shown: every image deleted and freed, quietly.
inline constexpr std::string_view kKittyDeleteAll = "\x1b_Ga=d,d=A,q=2\x1b\\";

}  // namespace display
