/*
 * Reduces names to a letter and three digits and tests names against such codes. soundsLike skips
 * to a name's first letter, codes the text from there and compares digit by digit, so a code
 * ending in zeros works as a prefix.
 */
#include "names/sound_code.h"

#include <cctype>

namespace names {
namespace {

constexpr size_t kLongestCodedText = 30;

char digitOf(char c) {
  switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'B':
    case 'F':
    case 'P':
    case 'V':
      return '1';
    case 'C':
    case 'G':
    case 'J':
    case 'K':
    case 'Q':
    case 'S':
    case 'X':
    case 'Z':
      return '2';
    case 'D':
    case 'T':
      return '3';
    case 'L':
      return '4';
    case 'M':
    case 'N':
      return '5';
    case 'R':
      return '6';
    // Besides vowels, H, W, Y and non-letters land here and separate equal sounds: "Ashcraft"
    // gives A226.
    default:
      return '0';
  }
}

bool isLetter(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string soundexCode(std::string_view text) {
  std::string code = "?000";
  if (text.size() > kLongestCodedText) text = text.substr(0, kLongestCodedText);
  if (text.empty()) return code;
  code[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  // Seeding with the first letter's digit drops an equal sound right after it: "Pfister" gives
  // P236.
  char previous = digitOf(text[0]);
  size_t placed = 1;
  for (size_t i = 1; i < text.size() && placed < 4; ++i) {
    const char d = digitOf(text[i]);
    if (d == previous) continue;  // a repeated sound counts once
    if (d != '0') code[placed++] = d;
    previous = d;  // a vowel separates two equal sounds
  }
  return code;
}

bool soundsLike(std::string_view name, std::string_view searchCode) {
  if (searchCode.size() < 4) return false;
  size_t first = 0;
  while (first < name.size() && !isLetter(name[first])) ++first;
  if (first == name.size()) return false;
  if (std::toupper(static_cast<unsigned char>(name[first])) != searchCode[0]) return false;
  const std::string code = soundexCode(name.substr(first));
  for (size_t i = 1; i < 4; ++i) {
    // A zero accepts whatever follows: L300 matches "Ludlow", whose own code is L340.
    if (searchCode[i] == '0') return true;
    if (code[i] != searchCode[i]) return false;
  }
  return true;
}

}  // namespace names
