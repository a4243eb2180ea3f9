#include "display/kitty.h"

#include <zlib.h>

#include "display/palette.h"

namespace display {

std::string base64Encode(const std::vector<unsigned char>& data) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    const unsigned v = unsigned{data[i]} << 16 | unsigned{data[i + 1]} << 8 | data[i + 2];
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += kDigits[(v >> 6) & 63];
    out += kDigits[v & 63];
  }
  if (i < data.size()) {
    const unsigned v =
        unsigned{data[i]} << 16 | (i + 1 < data.size() ? unsigned{data[i + 1]} << 8 : 0u);
    out += kDigits[(v >> 18) & 63];
    out += kDigits[(v >> 12) & 63];
    out += i + 1 < data.size() ? kDigits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string kittyImage(const gfx::Framebuffer& fb, int cols, int rows) {
  std::vector<unsigned char> rgb;
  rgb.reserve(fb.pixels.size() * 3);
  for (uint8_t p : fb.pixels) {
    const Rgb c = pixelColor(fb, p);
    rgb.push_back(c.r);
    rgb.push_back(c.g);
    rgb.push_back(c.b);
  }
  // Level 6 sends a quarter of the bytes of level 1 for twice its few milliseconds; over a
  // remote terminal the bytes cost more.
  constexpr int kLevel = 6;
  uLongf size = compressBound(static_cast<uLong>(rgb.size()));
  std::vector<unsigned char> packed(size);
  if (compress2(packed.data(), &size, rgb.data(), static_cast<uLong>(rgb.size()), kLevel) != Z_OK) {
    return {};
  }
  packed.resize(size);
  const std::string payload = base64Encode(packed);
  constexpr std::size_t kChunk = 4096;
  std::string out;
  for (std::size_t at = 0; at < payload.size() || at == 0; at += kChunk) {
    const bool more = at + kChunk < payload.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=24,o=z,s=" + std::to_string(fb.width) + ",v=" + std::to_string(fb.height) +
             ",i=" + std::to_string(kKittyImageId) + ",p=1,c=" + std::to_string(cols) +
             ",r=" + std::to_string(rows) + ",C=1,q=2,";
    }
    out += more ? "m=1;" : "m=0;";
    out += payload.substr(at, kChunk);
    out += "\x1b\\";
    if (payload.empty()) break;
  }
  return out;
}

std::string kittyDelete() {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(kKittyImageId) + ",q=2\x1b\\";
}

}  // namespace display
