/*
 * Converts between code page 437 bytes and Unicode through one table of UTF-8 strings. cp437ToUtf8
 * indexes it directly; unicodeToCp437 searches a decoded copy of its upper half. The table's order
 * is therefore the mapping in both directions, and each entry must hold exactly one character.
 */
#include "display/cp437.h"

#include <array>

namespace display {

namespace {

// clang-format off
constexpr std::array<std::string_view, 256> kTable = {
  " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
  "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
  " ", "!", "\"", "#", "$", "%", "&", "'", "(", ")", "*", "+", ",", "-", ".", "/",
  "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ":", ";", "<", "=", ">", "?",
  "@", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O",
  "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "[", "\\", "]", "^", "_",
  "`", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",
  "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", "{", "|", "}", "~", "⌂",
  "Ç", "ü", "é", "â", "ä", "à", "å", "ç", "ê", "ë", "è", "ï", "î", "ì", "Ä", "Å",
  "É", "æ", "Æ", "ô", "ö", "ò", "û", "ù", "ÿ", "Ö", "Ü", "¢", "£", "¥", "₧", "ƒ",
  "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º", "¿", "⌐", "¬", "½", "¼", "¡", "«", "»",
  "░", "▒", "▓", "│", "┤", "╡", "╢", "╖", "╕", "╣", "║", "╗", "╝", "╜", "╛", "┐",
  "└", "┴", "┬", "├", "─", "┼", "╞", "╟", "╚", "╔", "╩", "╦", "╠", "═", "╬", "╧",
  "╨", "╤", "╥", "╙", "╘", "╒", "╓", "╫", "╪", "┘", "┌", "█", "▄", "▌", "▐", "▀",
  "α", "ß", "Γ", "π", "Σ", "σ", "µ", "τ", "Φ", "Θ", "Ω", "δ", "∞", "φ", "ε", "∩",
  "≡", "±", "≥", "≤", "⌠", "⌡", "÷", "≈", "°", "∙", "·", "√", "ⁿ", "²", "■", "\u00A0",
};
// clang-format on

char32_t decodeOne(std::string_view s) {
  // The step through uint8_t keeps bytes from 0x80 up from turning negative where char is signed.
  const auto b = [&](std::size_t i) { return static_cast<char32_t>(static_cast<uint8_t>(s[i])); };
  if (s.size() == 1) return b(0);
  // Takes 5 bits from the first byte and 6 from the second: "é" is C3 A9, so 3 * 64 + 0x29 = 0xE9.
  // The longer forms add 6 bits for each further byte. The text must be one whole character, never
  // empty.
  if (s.size() == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  if (s.size() == 3) return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
  return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
}

}  // namespace

std::string_view cp437ToUtf8(uint8_t ch) {
  return kTable[ch];
}

int unicodeToCp437(char32_t codePoint) {
  // ASCII, control codes and 0x7F included, returns unchanged, so the search below needs only the
  // upper 128 characters.
  if (codePoint < 0x80) return static_cast<int>(codePoint);
  // Built once: the upper half of the table, code point by code point.
  static const auto upper = [] {
    std::array<char32_t, 128> points{};
    for (int i = 0; i < 128; ++i)
      points[static_cast<std::size_t>(i)] = decodeOne(kTable[static_cast<std::size_t>(128 + i)]);
    return points;
  }();
  // Position i stands for byte 128 + i: "é" is found at 2 and returns 130.
  for (int i = 0; i < 128; ++i)
    if (upper[static_cast<std::size_t>(i)] == codePoint) return 128 + i;
  return -1;
}

}  // namespace display
