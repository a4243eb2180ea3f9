#include "print/command_template.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <climits>
#include <string>

namespace print {

namespace {

// A section's number of printer units per inch is read up to this value: the table's largest
// is a few thousand, and so a string of any length keeps its products far from overflow.
constexpr long long kMaxUnitsPerInch = 1000000;
// Line feeds one F placeholder may send: more than any page has lines.
constexpr long long kMaxLineFeeds = 1000;

int clampToInt(long long v) {
  return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// Screen colours 0..7 and again 8..15 as printer palette components: the black background
// becomes paper white, grey and white become black ink.
constexpr std::array<std::array<int, 3>, 8> kPalette = {{
    {90, 88, 85},
    {5, 6, 36},
    {30, 53, 16},
    {12, 39, 73},
    {53, 8, 14},
    {65, 19, 43},
    {89, 85, 19},
    {4, 4, 6},
}};

// A parsed placeholder: its two letters and where the text after its '>' starts.
struct Placeholder {
  int value = 0;
  int format = 0;
  std::size_t next = 0;
};

// s[i] is '<'. Only the first two characters after it count; the placeholder ends at the first
// '>' after the value letter (which may be the format letter itself, as in "<W>").
Placeholder parsePlaceholder(const uint8_t* s, std::size_t end, std::size_t i) {
  Placeholder p;
  p.value = i + 1 < end ? s[i + 1] : 0;
  p.format = i + 2 < end ? s[i + 2] : 0;
  std::size_t j = i + 2;
  while (j < end && s[j] != '>') ++j;
  p.next = j < end ? j + 1 : end;
  return p;
}

void sendText(const std::string& text, ByteSink& out) {
  for (char c : text) out.put(static_cast<uint8_t>(c));
}

// Digits and letters of the palette go through the data-byte steps.
void sendStepped(const std::string& text, const RasterHeader& header, ByteSink& out) {
  for (char c : text) sendDataByte(header, static_cast<uint8_t>(c), out);
}

void sendPalette(const RasterHeader& header, ByteSink& out) {
  for (int i = 0; i < 16; ++i) {
    const auto& rgb = kPalette[static_cast<std::size_t>(i % 8)];
    const char letters[] = {'A', 'B', 'C'};
    for (int c = 0; c < 3; ++c) {
      sendText("\x1b*v", out);
      sendStepped(std::to_string(rgb[static_cast<std::size_t>(c)]) + letters[c], header, out);
    }
    sendText("\x1b*v", out);
    sendStepped(std::to_string(i) + 'I', header, out);
  }
}

void sendConfigurationBlock(int planes, ByteSink& out) {
  const uint8_t block[18] = {
      0, 0, static_cast<uint8_t>(planes), 8, 8, 8, 0, 90, 0, 88, 0, 85, 0, 4, 0, 4, 0, 6};
  for (uint8_t b : block) out.put(b);
}

// The number a value letter stands for; letters without a number are handled by the caller.
long long valueOf(int letter, TemplateValues& v) {
  switch (std::toupper(letter)) {
    case 'C':
      return v.columns;
    case 'H':
    case 'R':
      return v.dpiAcross;
    case 'V':
      return v.dpiDown;
    case 'W':
      return v.dataBytes;
    case 'P':
      return v.pins != 0 ? roundDiv(static_cast<long long>(v.dataBytes) * v.bits, v.pins) : 0;
    case 'X':
      return v.x;
    case 'Y':
      return v.y;
    case 'U':
      v.rasterPlanes = v.screenPlanes;
      return v.screenPlanes;
    default:
      return letter;
  }
}

void sendFormatted(long long value, int format, ByteSink& out, uint16_t& error) {
  const int f = std::toupper(format);
  if (f == '0' || f == '>' || f == 'A') {
    sendText(std::to_string(value), out);
  } else if (f >= '1' && f <= '5') {
    std::string digits = std::to_string(value < 0 ? -value : value);
    const std::size_t width = static_cast<std::size_t>(f - '0');
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    if (value < 0) digits.insert(0, 1, '-');
    sendText(digits, out);
  } else if (f == 'C') {
    out.put(static_cast<uint8_t>(value));
  } else if (f == 'H') {
    out.put(static_cast<uint8_t>(value >> 8));
    out.put(static_cast<uint8_t>(value));
  } else if (f == 'L') {
    out.put(static_cast<uint8_t>(value));
    out.put(static_cast<uint8_t>(value >> 8));
  } else if (f == 'F') {
    for (long long i = 0; i < std::min(value, kMaxLineFeeds); ++i) out.put(0x0A);
  } else {
    error = kUnknownFormatError;
  }
}

void sendPlaceholder(const Placeholder& p, TemplateValues& v, const RasterHeader& header,
                     ByteSink& out, uint16_t& error) {
  switch (std::toupper(p.value)) {
    case 'S':
      out.put(v.lastPlane ? 'W' : 'V');
      return;
    case 'T':
      sendPalette(header, out);
      return;
    case 'Z':
      sendConfigurationBlock(v.screenPlanes, out);
      return;
    default:
      sendFormatted(valueOf(p.value, v), p.format, out, error);
  }
}

void sendRange(const uint8_t* s, std::size_t end, TemplateValues& v, const RasterHeader& header,
               ByteSink& out, uint16_t& error) {
  std::size_t i = 0;
  while (i < end) {
    if (s[i] != '<') {
      out.put(s[i++]);
      continue;
    }
    const Placeholder p = parsePlaceholder(s, end, i);
    sendPlaceholder(p, v, header, out, error);
    i = p.next;
  }
}

}  // namespace

long long roundDiv(long long a, long long b) {
  // On magnitudes, with the remainder deciding the half: no intermediate can overflow.
  const bool negative = (a < 0) != (b < 0);
  const unsigned long long ua =
      a < 0 ? 0ull - static_cast<unsigned long long>(a) : static_cast<unsigned long long>(a);
  const unsigned long long ub =
      b < 0 ? 0ull - static_cast<unsigned long long>(b) : static_cast<unsigned long long>(b);
  const unsigned long long q = ua / ub + (ua % ub >= ub - ua % ub ? 1 : 0);
  return negative ? static_cast<long long>(0ull - q) : static_cast<long long>(q);
}

void sendDataByte(const RasterHeader& header, uint8_t byte, ByteSink& out) {
  if (!header.hasDataSteps()) {
    out.put(byte);
    return;
  }
  unsigned b = byte;
  if (header.reverse() != 0) {
    // Bit k moves to bit bits-1-k; only the byte's eight bits are there to move, and only
    // targets inside the byte can survive the steps below (which shift left and mask).
    const int bits = header.bits();
    unsigned r = 0;
    for (int k = 0; k < std::min(bits, 8); ++k) {
      const int to = bits - 1 - k;
      if ((b & (1u << k)) && to < 8) r |= 1u << to;
    }
    b = r;
  }
  b = header.shift() < 8 ? (b << header.shift()) & 0xFFu : 0u;
  b |= static_cast<unsigned>(header.orMask());
  b = (b + static_cast<unsigned>(header.add())) & 0xFFu;
  out.put(static_cast<uint8_t>(b));
  if (b != 0 && b == static_cast<unsigned>(header.escape())) out.put(static_cast<uint8_t>(b));
}

void sendCommand(const uint8_t* s, TemplateValues& values, const RasterHeader& header,
                 ByteSink& out, uint16_t& error) {
  sendRange(s, commandLength(s), values, header, out, error);
}

void sendPositionString(const uint8_t* s, int leftOffset, int topOffset, TemplateValues& values,
                        const RasterHeader& header, ByteSink& out, uint16_t& error) {
  const std::size_t end = commandLength(s);
  std::size_t i = 0;
  while (i < end) {
    while (i < end && s[i] == ' ') ++i;
    long long n = 0;
    while (i < end && s[i] >= '0' && s[i] <= '9')
      n = std::min(kMaxUnitsPerInch, n * 10 + (s[i++] - '0'));
    if (i < end && s[i] == ':') ++i;
    const std::size_t start = i;
    // Scan the section text; its placeholders decide the number.
    while (i < end && s[i] != '|') {
      if (s[i] != '<') {
        ++i;
        continue;
      }
      const Placeholder p = parsePlaceholder(s, end, i);
      const int letter = std::toupper(p.value);
      // The number stays within an int whatever the offsets, so two placeholders in one
      // section cannot grow it past what the next product can hold.
      if (letter == 'X') {
        n = clampToInt(roundDiv(n * leftOffset, 100));
        values.x = static_cast<int>(n);
      } else if (letter == 'Y') {
        n = clampToInt(roundDiv(n * topOffset, 100));
        values.y = static_cast<int>(n);
      } else {
        n = 0;
      }
      i = p.next;
    }
    if (n != 0) sendRange(s + start, i - start, values, header, out, error);
    // "||" separates sections; a single '|' (or the end) ends the whole string.
    if (i + 1 < end && s[i] == '|' && s[i + 1] == '|') {
      i += 2;
    } else {
      break;
    }
  }
}

}  // namespace print
