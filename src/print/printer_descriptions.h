#pragma once
// What the raster engine needs to know of each printer model: nine command strings in the
// placeholder language (command_template.h) and the twelve-byte raster header.

#include <array>
#include <cstddef>
#include <cstdint>

#include "print/printer_models.h"

namespace print {

// Command strings are byte sequences ended by this byte, so they may hold 0x00.
inline constexpr uint8_t kStringEnd = 0xFF;

// The roles of the nine command strings, in table order.
enum CommandRole : int {
  kJobStart,        // first of all
  kJobEnd,          // after the picture and the page end, unless marked as never sent
  kGraphicsStart,   // after the position string, before the first raster line
  kGraphicsEnd,     // after the last raster line
  kLineStart,       // before the data of every raster line
  kLineEnd,         // after the data of every raster line
  kPageEnd,         // after graphicsEnd, when asked for
  kPositionString,  // after jobStart, in the section syntax, when an offset is asked for
  kFinalReset,      // last, when asked for
  kCommandRoleCount
};

// Byte layout: passes, reverse, shift, OR mask, add, escape, bits, pins, then the dots per inch
// across and down as 16-bit values, low byte first.
struct RasterHeader {
  std::array<uint8_t, 12> bytes{};

  constexpr int passes() const { return bytes[0]; }
  constexpr int reverse() const { return bytes[1]; }
  constexpr int shift() const { return bytes[2]; }
  constexpr int orMask() const { return bytes[3]; }
  constexpr int add() const { return bytes[4]; }
  constexpr int escape() const { return bytes[5]; }
  constexpr int bits() const { return bytes[6]; }
  // Dots stacked in one column of a band; 1 for a printer that takes one dot row per line.
  constexpr int pins() const { return bytes[7]; }
  constexpr int dpiAcross() const { return bytes[8] | bytes[9] << 8; }
  constexpr int dpiDown() const { return bytes[10] | bytes[11] << 8; }
  // Whether data bytes go through the reverse/shift/OR/add/escape steps at all.
  constexpr bool hasDataSteps() const {
    return bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0 || bytes[4] != 0 || bytes[5] != 0;
  }
};

struct PrinterDescription {
  uint16_t identifier = 0;  // unique; 0 marks the empty slot that ends the table
  std::array<const uint8_t*, kCommandRoleCount> strings{};
  RasterHeader header;

  const uint8_t* string(CommandRole role) const { return strings[static_cast<std::size_t>(role)]; }
};

// One description per model, in model order, then the empty slot.
extern const std::array<PrinterDescription, kPrinterModelCount + 1> printerDescriptions;

// The first description with this identifier, or null when the table has none.
const PrinterDescription* findDescription(uint16_t identifier);

// The number of bytes before the end byte.
std::size_t commandLength(const uint8_t* s);

// A job end that starts with 0xD1 or 0xD2 followed by '|' is a marker, never sent.
bool isNeverSent(const uint8_t* jobEnd);

}  // namespace print
