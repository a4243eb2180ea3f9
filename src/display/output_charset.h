#pragma once
// How characters reach the terminal: as UTF-8, or, when the locale's character set is another,
// through the terminal's line-drawing set for frames and the locale's set for the rest.

#include <array>
#include <string>
#include <string_view>

namespace display {

struct OutputCharset {
  bool utf8 = true;
  // The bytes that show each code page 437 character.
  std::array<std::string, 256> cp437;
  // The bytes that show each quadrant pattern of the text-cell chart (bit 0 top left, 1 top
  // right, 2 bottom left, 3 bottom right).
  std::array<std::string, 16> quadrants;

  // Everything as UTF-8.
  static OutputCharset utf8Charset();
  // For a locale whose character set is `codeset` (as nl_langinfo(CODESET) names it) on a
  // terminal whose terminfo gives the line-drawing pairs `acsc` and the sequences that enter
  // and leave that set: frames through the line-drawing set (double lines as single ones),
  // other characters converted to the locale's set where it has them, else an ASCII stand-in
  // (> for ►, # for shades ...). A UTF-8 codeset gives utf8Charset().
  static OutputCharset forLocale(std::string_view codeset, std::string_view acsc,
                                 std::string_view enterLineDrawing,
                                 std::string_view exitLineDrawing);
};

// The UTF-8 quadrant block of a pattern (bit 0 top left, 1 top right, 2 bottom left, 3 bottom
// right): U+2596..U+259F, the half blocks, the full block or a blank.
std::string_view quadrantUtf8(int mask);

// The character set of the user's locale (LC_ALL, LC_CTYPE, LANG), e.g. "UTF-8" or
// "ISO-8859-1"; the process's own locale is left as it is.
std::string localeCodeset();

}  // namespace display
