/*
 * Wraps a rectangle of the framebuffer, encoded as PNG and then base64 text, in kitty graphics
 * escape sequences, and builds the matching delete command. No state is kept between calls: the
 * image id alone ties a picture to its later removal. Replies are judged from the APC body by
 * itself.
 */
#include "display/kitty.h"

#include "display/png_file.h"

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
  // One byte left gives two digits and "==", two give three digits and "=": the single byte 0x4D
  // becomes "TQ==".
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

std::string kittyPicture(const gfx::Framebuffer& fb, int x, int y, int w, int h, int id, int cols,
                         int rows, int z) {
  const std::string payload = base64Encode(encodePngRegion(fb, x, y, w, h, kKittyPngLevel));
  // A rectangle that is not wholly on the screen, or a failed encoding, sends no command at all.
  if (payload.empty()) return {};
  constexpr std::size_t kChunk = 4096;
  std::string out;
  for (std::size_t at = 0; at < payload.size(); at += kChunk) {
    const bool more = at + kChunk < payload.size();
    out += "\x1b_G";
    // Just the first chunk carries the picture's keys. A payload of 5000 characters goes out as
    // 4096 with m=1, then 904 with m=0, which ends the transfer.
    if (at == 0) {
      out += "a=T,f=100,i=" + std::to_string(id) + ",p=1,c=" + std::to_string(cols) +
             ",r=" + std::to_string(rows) + ",z=" + std::to_string(z) + ",C=1,q=2,";
    }
    out += more ? "m=1;" : "m=0;";
    out += payload.substr(at, kChunk);
    out += "\x1b\\";
  }
  return out;
}

std::string kittyImage(const gfx::Framebuffer& fb, int cols, int rows) {
  return kittyPicture(fb, 0, 0, fb.width, fb.height, kKittyImageId, cols, rows, 0);
}

std::string kittyDelete(int id) {
  return "\x1b_Ga=d,d=I,i=" + std::to_string(id) + ",q=2\x1b\\";
}

bool kittyReplyAccepts(std::string_view apcBody) {
  if (!isKittyReply(apcBody)) return false;
  const std::size_t semi = apcBody.find(';');
  return semi != std::string_view::npos && apcBody.substr(semi + 1, 2) == "OK";
}

}  // namespace display
