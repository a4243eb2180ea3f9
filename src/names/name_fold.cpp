#include "names/name_fold.h"

#include <cstdint>

namespace names {
namespace {

// Base letters of U+00C0..U+00FF and U+0100..U+017F. Digits stand for two letters:
// 1 ij, 2 oe, 3 ae, 4 th, 5 ss; a space for the two signs of the block (× ÷).
constexpr std::string_view kLatin1 =
    "aaaaaa3ceeeeiiiidnooooo ouuuuy45"
    "aaaaaa3ceeeeiiiidnooooo ouuuuy4y";
constexpr std::string_view kExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii11jjkkkllllllllllnnnnnnnnnoooooo22rrrrrrss"
    "ssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(kLatin1.size() == 64);
// Base letters of U+1E00..U+1EFF (Vietnamese and other letters with two marks); "." where
// the block has no Latin base letter, and such a character is kept as written.
constexpr std::string_view kExtendedAdditional =
    "aabbbbbbccddddddddddeeeeeeeeeeffgghhhhhhhhhhiiiikkkkkkllllllllmm"
    "mmmmnnnnnnnnoooooooopppprrrrrrrrssssssssssttttttttuuuuuuuuuuvvvv"
    "wwwwwwwwwwxxxxyyzzzzzzhtwy.s....aaaaaaaaaaaaaaaaaaaaaaaaeeeeeeee"
    "eeeeeeeeiiiioooooooooooooooooooooooouuuuuuuuuuuuuuyyyyyyyy......";
static_assert(kExtendedAdditional.size() == 256);

std::string_view expansion(char c) {
  switch (c) {
    case '1':
      return "ij";
    case '2':
      return "oe";
    case '3':
      return "ae";
    case '4':
      return "th";
    case '5':
      return "ss";
    default:
      return {};
  }
}

// Reads one code point at `i` and moves past it; -1 for a byte that begins no valid sequence.
int32_t nextCodePoint(std::string_view s, std::size_t& i) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b = byte(i);
  int length = 0;
  int32_t cp = 0;
  if (b < 0x80) {
    ++i;
    return b;
  } else if ((b & 0xE0) == 0xC0) {
    length = 2;
    cp = b & 0x1F;
  } else if ((b & 0xF0) == 0xE0) {
    length = 3;
    cp = b & 0x0F;
  } else if ((b & 0xF8) == 0xF0) {
    length = 4;
    cp = b & 0x07;
  } else {
    ++i;
    return -1;
  }
  if (i + static_cast<std::size_t>(length) > s.size()) {
    i = s.size();
    return -1;
  }
  for (int k = 1; k < length; ++k) {
    const unsigned char next = byte(i + static_cast<std::size_t>(k));
    if ((next & 0xC0) != 0x80) {
      ++i;
      return -1;
    }
    cp = (cp << 6) | (next & 0x3F);
  }
  i += static_cast<std::size_t>(length);
  return cp;
}

void appendUtf8(std::string& out, int32_t cp) {
  const auto put = [&out](int32_t v) { out.push_back(static_cast<char>(v)); };
  if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
  }
  put(0x80 | (cp & 0x3F));
}

void appendLetter(std::string& out, char base) {
  const std::string_view two = expansion(base);
  if (!two.empty()) {
    out += two;
  } else if (base == ' ') {
    if (!out.empty() && out.back() != ' ') out.push_back(' ');
  } else {
    out.push_back(base);
  }
}

// The base letter of a Latin letter with marks, lower case ("." for none).
char latinBase(int32_t cp) {
  if (cp >= 0xC0 && cp <= 0xFF) return kLatin1[static_cast<std::size_t>(cp - 0xC0)];
  if (cp >= 0x100 && cp <= 0x17F) return kExtendedA[static_cast<std::size_t>(cp - 0x100)];
  if (cp >= 0x1E00 && cp <= 0x1EFF)
    return kExtendedAdditional[static_cast<std::size_t>(cp - 0x1E00)];
  if (cp == 0x218 || cp == 0x219) return 's';
  if (cp == 0x21A || cp == 0x21B) return 't';
  if (cp == 0x1A0 || cp == 0x1A1) return 'o';
  if (cp == 0x1AF || cp == 0x1B0) return 'u';
  return '.';
}

// Whether a Latin letter with marks is a capital: the blocks pair capital and small letters,
// the capital first, except for the runs of U+0139..U+0148 and U+0179..U+017E, which begin
// with a capital at an odd code point.
bool latinCapital(int32_t cp) {
  if (cp >= 0xC0 && cp <= 0xFF) return cp <= 0xDE && cp != 0xD7;
  if ((cp >= 0x139 && cp <= 0x148) || (cp >= 0x179 && cp <= 0x17E)) return cp % 2 == 1;
  if (cp == 0x178) return true;
  if (cp == 0x138 || cp == 0x149 || cp == 0x17F) return false;
  return cp % 2 == 0;
}

}  // namespace

std::string plainLetters(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const int32_t cp = nextCodePoint(text, i);
    if (cp < 0) continue;
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
      continue;
    }
    if (cp >= 0x0300 && cp <= 0x036F) continue;  // a combining mark: its letter stays
    const char base = latinBase(cp);
    if (base == '.' || base == ' ') {
      out.push_back('?');
      continue;
    }
    const std::string_view two = expansion(base);
    std::string letters = two.empty() ? std::string(1, base) : std::string(two);
    // A capital ligature begins with a capital (Æ Ae, Þ Th); ß stays small (ss).
    if (latinCapital(cp)) letters.front() = static_cast<char>(letters.front() - 'a' + 'A');
    out += letters;
  }
  return out;
}

std::string foldName(std::string_view text) {
  static_assert(kExtendedA.size() == 128);
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const int32_t cp = nextCodePoint(text, i);
    if (cp < 0) continue;
    if (cp >= 'A' && cp <= 'Z') {
      out.push_back(static_cast<char>(cp - 'A' + 'a'));
    } else if ((cp >= 'a' && cp <= 'z') || (cp >= '0' && cp <= '9')) {
      out.push_back(static_cast<char>(cp));
    } else if (cp == '\'' || cp == '.' || cp == '`' || cp == 0x2019 || cp == 0x2018 ||
               cp == 0x02BB || cp == 0x02BC || (cp >= 0x0300 && cp <= 0x036F)) {
      // apostrophes, full stops and combining accents vanish: "N'Djamena" is "ndjamena"
    } else if (cp < 0x80) {
      appendLetter(out, ' ');  // spaces, hyphens and any other sign separate words
    } else if (cp >= 0xC0 && cp <= 0xFF) {
      appendLetter(out, kLatin1[static_cast<std::size_t>(cp - 0xC0)]);
    } else if (cp >= 0x100 && cp <= 0x17F) {
      appendLetter(out, kExtendedA[static_cast<std::size_t>(cp - 0x100)]);
    } else if (cp >= 0x1E00 && cp <= 0x1EFF &&
               kExtendedAdditional[static_cast<std::size_t>(cp - 0x1E00)] != '.') {
      out.push_back(kExtendedAdditional[static_cast<std::size_t>(cp - 0x1E00)]);
    } else if (cp == 0x218 || cp == 0x219) {
      out.push_back('s');  // Romanian comma-below letters
    } else if (cp == 0x21A || cp == 0x21B) {
      out.push_back('t');
    } else if (cp == 0x1A0 || cp == 0x1A1) {
      out.push_back('o');  // Vietnamese horned letters
    } else if (cp == 0x1AF || cp == 0x1B0) {
      out.push_back('u');
    } else if (cp < 0xC0 || cp == 0x2010 || cp == 0x2013 || cp == 0x2014) {
      appendLetter(out, ' ');  // no-break space, dashes and the Latin-1 signs
    } else {
      appendUtf8(out, cp);
    }
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  if (!out.empty() && out.front() == ' ') out.erase(0, 1);
  return out;
}

bool startsWithFolded(std::string_view foldedText, std::string_view foldedPrefix) {
  return foldedText.substr(0, foldedPrefix.size()) == foldedPrefix;
}

}  // namespace names
