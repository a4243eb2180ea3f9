#pragma once
// Reading the text screen back in tests: the characters of part of a row, and an attribute.

#include <cstddef>
#include <cstdint>
#include <string>

#include "pc/text_memory.h"

namespace testing_support {

// The characters of row r from column `from` to column `to`, both included.
inline std::string rowOf(const pc::TextMemory::Cells& cells, int r, int from, int to) {
  std::string s;
  for (int c = from; c <= to; ++c)
    s += static_cast<char>(cells[static_cast<std::size_t>(r * pc::kScreenCols + c)].ch);
  return s;
}

inline std::string rowOf(const pc::TextMemory& text, int r, int from, int to) {
  return rowOf(text.cells(), r, from, to);
}

inline uint8_t attrOf(const pc::TextMemory::Cells& cells, int r, int c) {
  return cells[static_cast<std::size_t>(r * pc::kScreenCols + c)].attr;
}

}  // namespace testing_support
