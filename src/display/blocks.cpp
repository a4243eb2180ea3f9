/*
 * Turns a framebuffer into the escape sequences and characters that paint it on a terminal.
 * blockPicture resamples to one pixel per column and two per text row, then sends a colour code
 * only where a cell differs from the colours in force. terminalText fits the optional text line to
 * the same width.
 */
#include "display/blocks.h"

#include "display/resample.h"

namespace display {

int ansiForeground(int pcColor) {
  const int c = pcColor & 15;
  // Swaps bits 0 and 2 and keeps bit 1. PC colour 12 is 8 + 4, so the 4 becomes 1 and the bright
  // bit gives 91.
  const int ansi = (c & 2) | ((c & 1) << 2) | ((c & 4) >> 2);
  return (c & 8) ? 90 + ansi : 30 + ansi;
}

std::string terminalText(std::string_view cp437, int width) {
  std::string out;
  int used = 0;
  for (char ch : cp437) {
    if (used >= width) break;
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out += ch;
    } else if (c == 0xB3) {
      out += "\u2502";
    } else if (c == 0xC4) {
      out += "\u2500";
    } else {
      out += ' ';
    }
    ++used;
  }
  // Counts cells, not bytes, as a line character takes three bytes of UTF-8. The padding
  // overwrites whatever stood further along the row.
  out.append(static_cast<std::size_t>(std::max(width - used, 0)), ' ');
  return out;
}

std::string blockPicture(const gfx::Framebuffer& fb, int cols, int pictureRows, int textRow,
                         std::string_view text) {
  std::string out;
  if (cols <= 0) return out;
  const int pixelRows = std::max(pictureRows, 0) * 2;
  const std::vector<uint8_t> pic = resample(fb, cols, pixelRows);
  const auto colorOf = [&](int x, int y) {
    // In a two-colour framebuffer each non-zero pixel is shown as colour 15.
    return fb.colors == 2 && pic[static_cast<std::size_t>(y * cols + x)] != 0
               ? 15
               : pic[static_cast<std::size_t>(y * cols + x)];
  };
  out.reserve(static_cast<std::size_t>(cols * pictureRows) * 4 + 64);
  for (int row = 0; row < pictureRows; ++row) {
    out += "\x1b[" + std::to_string(row + 1) + ";1H";
    // No colour equals -1, so each row sets its colours anew after the reset that ended the row
    // before.
    int fg = -1, bg = -1;
    for (int x = 0; x < cols; ++x) {
      const int top = colorOf(x, 2 * row);
      const int bottom = colorOf(x, 2 * row + 1);
      if (top == bottom) {
        // A blank in the background colour; the foreground does not matter.
        if (bg != top) out += "\x1b[" + std::to_string(ansiForeground(top) + 10) + "m";
        // fg is kept, since a blank leaves the terminal's foreground as it was and a later half
        // block may still use it.
        bg = top;
        out += ' ';
        continue;
      }
      if (fg != top && bg != bottom) {
        out += "\x1b[" + std::to_string(ansiForeground(top)) + ";" +
               std::to_string(ansiForeground(bottom) + 10) + "m";
      } else if (fg != top) {
        out += "\x1b[" + std::to_string(ansiForeground(top)) + "m";
      } else if (bg != bottom) {
        out += "\x1b[" + std::to_string(ansiForeground(bottom) + 10) + "m";
      }
      fg = top, bg = bottom;
      out += "\u2580";
    }
    out += "\x1b[0m";
  }
  if (textRow > 0) {
    out += "\x1b[" + std::to_string(textRow) + ";1H\x1b[0;97;40m" + terminalText(text, cols) +
           "\x1b[0m";
  }
  return out;
}

}  // namespace display
