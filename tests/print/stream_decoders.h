#pragma once
// Decoders of the printer languages the tests read back: the ESC K / ESC * column graphics of
// dot-matrix printers and the ESC *b raster rows of page printers. Each turns a printed stream
// into the dots it puts on paper, and fails the test on any byte it does not know.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <vector>

#include "print_support.h"

namespace printtest {

struct ColumnStream {
  DotImage page;
  std::vector<int> bandColumns;  // the column count of every graphics command
  std::vector<int> bytesPerColumn;
};

// Column graphics: ESC K n1 n2 (one byte a column), ESC * m n1 n2 (m >= 32: three bytes a
// column), each band one line feed below the one before; the top pin is the highest bit.
inline ColumnStream decodeColumnStream(const std::vector<uint8_t>& s, int pins, int width,
                                       int height) {
  ColumnStream out;
  out.page.resize(width, height);
  int band = 0;
  bool graphics = false;
  std::size_t i = 0;
  auto need = [&](std::size_t n) {
    if (i + n > s.size()) {
      ADD_FAILURE() << "stream ends inside a command at " << i;
      return false;
    }
    return true;
  };
  while (i < s.size()) {
    const uint8_t b = s[i];
    if (b == 0x0D || b == 0x0C) {
      ++i;
    } else if (b == 0x0A) {
      if (graphics) ++band;
      ++i;
    } else if (b == 0x1B) {
      if (!need(2)) break;
      const uint8_t c = s[i + 1];
      if (c == '@' || c == 'g' || c == '2') {
        i += 2;
      } else if (c == '3' || c == 'A' || c == 'l') {
        i += 3;
      } else if (c == 'K' || c == '*') {
        const std::size_t head = c == 'K' ? 4 : 5;
        if (!need(head)) break;
        const int mode = c == '*' ? s[i + 2] : 0;
        const int n = s[i + head - 2] | s[i + head - 1] << 8;
        const int bpc = mode >= 32 ? 3 : 1;
        i += head;
        if (!need(static_cast<std::size_t>(n * bpc))) break;
        out.bandColumns.push_back(n);
        out.bytesPerColumn.push_back(bpc);
        for (int col = 0; col < n; ++col)
          for (int k = 0; k < bpc; ++k) {
            const uint8_t d = s[i++];
            for (int bit = 7; bit >= 0; --bit)
              if ((d >> bit) & 1) out.page.set(col, band * pins + k * 8 + (7 - bit));
          }
        graphics = true;
      } else {
        ADD_FAILURE() << "unknown command ESC " << int(c) << " at " << i;
        break;
      }
    } else {
      ADD_FAILURE() << "stray byte " << int(b) << " at " << i;
      break;
    }
  }
  return out;
}

struct RasterStream {
  DotImage page;
  std::vector<int> rowBytes;
  std::vector<std::vector<uint8_t>> rows;
};

// Page printer raster rows: ESC *b <count> W and the bytes, one dot row each; other
// parameterised escape sequences and ESC E are passed over.
inline RasterStream decodeRasterStream(const std::vector<uint8_t>& s, int width) {
  RasterStream out;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] == 0x0C) {
      ++i;
      continue;
    }
    if (s[i] != 0x1B || i + 1 >= s.size()) {
      ADD_FAILURE() << "stray byte " << int(s[i]) << " at " << i;
      break;
    }
    if (s[i + 1] < 0x21 || s[i + 1] > 0x2F) {
      i += 2;  // a two-character command such as ESC E
      continue;
    }
    const uint8_t group = s[i + 2];
    i += 3;
    for (;;) {
      long n = 0;
      while (i < s.size() && (std::isdigit(s[i]) || s[i] == '+' || s[i] == '-' || s[i] == '.')) {
        if (std::isdigit(s[i])) n = n * 10 + (s[i] - '0');
        ++i;
      }
      if (i >= s.size()) {
        ADD_FAILURE() << "stream ends inside a command";
        return out;
      }
      const uint8_t param = s[i++];
      if (group == 'b' && (param == 'W' || param == 'w')) {
        if (i + static_cast<std::size_t>(n) > s.size()) {
          ADD_FAILURE() << "row runs past the end";
          return out;
        }
        out.rowBytes.push_back(static_cast<int>(n));
        out.rows.emplace_back(s.begin() + static_cast<long>(i),
                              s.begin() + static_cast<long>(i) + n);
        i += static_cast<std::size_t>(n);
      }
      if (param >= 'A' && param <= 'Z') break;
    }
  }
  out.page.resize(width, static_cast<int>(out.rows.size()));
  for (std::size_t r = 0; r < out.rows.size(); ++r)
    for (std::size_t k = 0; k < out.rows[r].size() * 8; ++k)
      if ((out.rows[r][k / 8] >> (7 - k % 8)) & 1) {
        if (static_cast<int>(k) >= width)
          ADD_FAILURE() << "dot beyond the picture in row " << r;
        else
          out.page.set(static_cast<int>(k), static_cast<int>(r));
      }
  return out;
}

}  // namespace printtest
