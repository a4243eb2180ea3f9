#pragma once
// Code page 437 as the PC's screen shows it, in UTF-8.

#include <cstdint>
#include <string_view>

namespace display {

// The UTF-8 text of a character cell: 0x00 is a blank, 0x01..0x1F and 0x7F are the PC's
// pictures (☺ ☻ ♥ … ► ◄ ↕ … ⌂), 0x80..0xFF the accented letters, box and block characters.
std::string_view cp437ToUtf8(uint8_t ch);

// The code page 437 character of a Unicode code point typed on the terminal; -1 when the code
// page has none. Control characters map to themselves, not to their pictures.
int unicodeToCp437(char32_t codePoint);

}  // namespace display
