#include "display/output_charset.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cctype>
#include <string>

#include "display/cp437.h"

namespace display {

namespace {

// The index is the pattern itself: 6 has bits 1 and 2 set, top right and bottom left, and so holds
// the diagonal U+259E.
constexpr std::array<const char*, 16> kUtf8Quadrants = {
    " ",      "\u2598", "\u259D", "\u2580", "\u2596", "\u258C", "\u259E", "\u259B",
    "\u2597", "\u259A", "\u2590", "\u259C", "\u2584", "\u2599", "\u259F", "\u2588",
};

// The VT100 line-drawing character that draws a code page 437 frame or block character; 0 for
// none. Double and mixed lines become single ones, the three shades the checker board.
char lineDrawingFor(uint8_t ch) {
  // The result is not what gets printed: forLocale looks it up in the terminal's acsc pairs, and
  // without a pair there the character is converted instead.
  switch (ch) {
    case 0xC4:
    case 0xCD:
      return 'q';  // ─ ═
    case 0xB3:
    case 0xBA:
      return 'x';  // │ ║
    case 0xDA:
    case 0xC9:
    case 0xD5:
    case 0xD6:
      return 'l';  // ┌ ╔ ╒ ╓
    case 0xBF:
    case 0xBB:
    case 0xB8:
    case 0xB7:
      return 'k';  // ┐ ╗ ╕ ╖
    case 0xC0:
    case 0xC8:
    case 0xD4:
    case 0xD3:
      return 'm';  // └ ╚ ╘ ╙
    case 0xD9:
    case 0xBC:
    case 0xBE:
    case 0xBD:
      return 'j';  // ┘ ╝ ╛ ╜
    case 0xC3:
    case 0xCC:
    case 0xC6:
    case 0xC7:
      return 't';  // ├ ╠ ╞ ╟
    case 0xB4:
    case 0xB9:
    case 0xB5:
    case 0xB6:
      return 'u';  // ┤ ╣ ╡ ╢
    case 0xC2:
    case 0xCB:
    case 0xD1:
    case 0xD2:
      return 'w';  // ┬ ╦ ╤ ╥
    case 0xC1:
    case 0xCA:
    case 0xCF:
    case 0xD0:
      return 'v';  // ┴ ╩ ╧ ╨
    case 0xC5:
    case 0xCE:
    case 0xD8:
    case 0xD7:
      return 'n';  // ┼ ╬ ╪ ╫
    case 0xB0:
    case 0xB1:
    case 0xB2:
      return 'a';  // ░ ▒ ▓
    case 0xDB:
      return '0';  // █
    case 0xF8:
      return 'f';  // °
    case 0xF1:
      return 'g';  // ±
    case 0xF3:
      return 'y';  // ≤
    case 0xF2:
      return 'z';  // ≥
    case 0xE3:
      return '{';  // π
    case 0xF9:
    case 0xFA:
      return '~';  // ∙ ·
    default:
      return 0;
  }
}

// An ASCII character that stands for one the terminal cannot show.
char standIn(uint8_t ch) {
  switch (ch) {
    case 0x10:
    case 0x1A:
    case 0xAF:
      return '>';  // ► → »
    case 0x11:
    case 0x1B:
    case 0xAE:
      return '<';  // ◄ ← «
    case 0x1E:
    case 0x18:
      return '^';  // ▲ ↑
    case 0x1F:
    case 0x19:
      return 'v';  // ▼ ↓
    case 0x12:
    case 0x17:
    case 0x1D:
      return '|';
    case 0x07:
    case 0x09:
    case 0xFE:
      return '*';
    case 0xB3:
    case 0xBA:
      return '|';
    case 0xC4:
    case 0xCD:
      return '-';
    case 0xB0:
    case 0xB1:
    case 0xB2:
    case 0xDB:
    case 0xDC:
    case 0xDD:
    case 0xDE:
    case 0xDF:
      return '#';
    default:
      break;
  }
  // Has to follow the switch, which has already taken the straight lines in this range (0xB3,
  // 0xBA, 0xC4, 0xCD); what remains are corners, tees and crossings.
  if (ch >= 0xB3 && ch <= 0xDA) return '+';  // the other frame pieces
  return '?';
}

// The text in the locale's character set; empty when it has no such character.
std::string convert(iconv_t cd, std::string_view utf8) {
  // When iconv_open failed, every conversion comes back empty and the caller falls through to
  // standIn.
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in(utf8);
  char out[16];
  char* inPtr = in.data();
  std::size_t inLeft = in.size();
  char* outPtr = out;
  std::size_t outLeft = sizeof out;
  // One descriptor serves the whole table, so it is put back in its initial shift state first;
  // otherwise a stateful character set could carry state over from the previous character.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  // A character the target set lacks makes iconv return -1, as does output that would overflow the
  // 16 bytes.
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0)
    return {};
  return std::string(out, static_cast<std::size_t>(outPtr - out));
}

bool isUtf8(std::string_view codeset) {
  std::string c;
  // Dashes, underscores and case are dropped, so "UTF-8", "utf8" and "UTF_8" all match.
  for (char ch : codeset)
    if (ch != '-' && ch != '_')
      c += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return c == "utf8";
}

}  // namespace

OutputCharset OutputCharset::utf8Charset() {
  OutputCharset c;
  for (int ch = 0; ch < 256; ++ch)
    c.cp437[static_cast<std::size_t>(ch)] = std::string(cp437ToUtf8(static_cast<uint8_t>(ch)));
  for (int q = 0; q < 16; ++q) c.quadrants[static_cast<std::size_t>(q)] = quadrantUtf8(q);
  return c;
}

OutputCharset OutputCharset::forLocale(std::string_view codeset, std::string_view acsc,
                                       std::string_view enterLineDrawing,
                                       std::string_view exitLineDrawing) {
  if (isUtf8(codeset)) return utf8Charset();
  OutputCharset c;
  c.utf8 = false;
  // acsc pairs: the VT100 character, then what the terminal draws it with in its set.
  const auto drawn = [&](char vt100) -> std::string {
    // An empty result means that the set cannot be used for this character: it has no VT100
    // counterpart, the terminal gives no sequence to enter the set, or acsc has no pair for it.
    if (vt100 == 0 || enterLineDrawing.empty()) return {};
    // Steps by whole pairs, so that only the first character of a pair is compared; an odd one at
    // the end is ignored.
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2)
      if (acsc[i] == vt100)
        return std::string(enterLineDrawing) + acsc[i + 1] + std::string(exitLineDrawing);
    return {};
  };
  // iconv_open needs a terminated string, which a string_view does not promise.
  const std::string target = std::string(codeset.empty() ? "ASCII" : codeset);
  const iconv_t cd = iconv_open(target.c_str(), "UTF-8");
  for (int ch = 0; ch < 256; ++ch) {
    const auto code = static_cast<uint8_t>(ch);
    std::string& out = c.cp437[static_cast<std::size_t>(ch)];
    if (code >= 32 && code < 127) {
      out = std::string(1, static_cast<char>(code));
      continue;
    }
    // Both are shown as blanks; standIn has no case for them and would answer '?'.
    if (code == 0 || code == 0xFF) {
      out = " ";
      continue;
    }
    // The order sets the preference. For 0xC9 lineDrawingFor gives 'l', and acsc "lZqD" then
    // yields Z between the enter and exit sequences. Without that pair the character is converted,
    // and if the locale's set lacks it, it ends as '+'.
    out = drawn(lineDrawingFor(code));
    if (out.empty()) out = convert(cd, cp437ToUtf8(code));
    // A converted byte that is a control character of the locale's set is no character.
    if (out.size() == 1 && static_cast<unsigned char>(out[0]) < 32) out.clear();
    if (out.empty()) out = std::string(1, standIn(code));
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  // The chart's pixels: a dot, a half, most or all of a cell.
  for (int q = 0; q < 16; ++q) {
    // Only the number of quarters set matters, not their place: 3 (upper half) and 5 (left half)
    // both become ":". The full cell, 15, uses the line-drawing block when the terminal has one.
    const int bits = __builtin_popcount(static_cast<unsigned>(q));
    std::string& out = c.quadrants[static_cast<std::size_t>(q)];
    if (bits == 0)
      out = " ";
    else if (bits == 1)
      out = ".";
    else if (bits == 2)
      out = ":";
    else if (bits == 3)
      out = "%";
    else
      out = drawn('0').empty() ? "#" : drawn('0');
  }
  return c;
}

std::string_view quadrantUtf8(int mask) {
  // The mask keeps the index within the 16 entries whatever higher bits are set.
  return kUtf8Quadrants[static_cast<std::size_t>(mask & 15)];
}

std::string localeCodeset() {
  const locale_t user = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(nullptr));
  if (user == static_cast<locale_t>(nullptr)) return "ANSI_X3.4-1968";
  // Copied into a string before freelocale, since the text may belong to the locale object.
  std::string codeset = nl_langinfo_l(CODESET, user);
  freelocale(user);
  return codeset;
}

}  // namespace display
