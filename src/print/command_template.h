#pragma once
// The placeholder language of the printer command strings, the section syntax of the position
// string, and the steps every raster data byte goes through.
//
// A placeholder is '<', a value letter, a format letter, anything, '>'; only the two letters
// count, in either case. Value letters: C columns, H/R dpi across, V dpi down, W data bytes, P
// columns computed back from W, X/Y offsets, U plane count (which also becomes the row
// raster's plane count), S 'V' or 'W' for an intermediate or the last plane, T the palette, Z
// the colour configuration block; any other character is its own code, so "<<C>" is a '<'.
// Format letters: 0 > A decimal, 1..5 zero-padded decimal, C one byte, H/L two bytes high or
// low byte first, F that many line feeds.

#include <cstddef>
#include <cstdint>

#include "print/byte_sink.h"
#include "print/printer_descriptions.h"

namespace print {

inline constexpr uint16_t kUnknownFormatError = 513;

// The numbers the placeholders send, and what sending them changes.
struct TemplateValues {
  int columns = 0;    // C: dots across in the current line (left over from the last column print)
  int dpiAcross = 0;  // H, R
  int dpiDown = 0;    // V
  int dataBytes = 0;  // W
  int bits = 8;       // for P
  int pins = 8;       // for P
  int x = 0;          // X: the last offsets computed from the position string
  int y = 0;          // Y
  int screenPlanes = 1;   // U
  int rasterPlanes = 1;   // set to screenPlanes when a U placeholder is sent
  bool lastPlane = true;  // S
};

// Sends a command string up to its end byte. An unknown format letter sends nothing for that
// placeholder and sets error to 513.
void sendCommand(const uint8_t* s, TemplateValues& values, const RasterHeader& header,
                 ByteSink& out, uint16_t& error);

// Sends a position string: sections separated by "||", each an optional number of printer
// units per inch (with an optional ':') and a text whose X or Y placeholders scale that number
// by the requested offset in hundredths of an inch. Sections whose number ends up 0 are left
// out; a single '|' ends the string.
void sendPositionString(const uint8_t* s, int leftOffset, int topOffset, TemplateValues& values,
                        const RasterHeader& header, ByteSink& out, uint16_t& error);

// One raster data byte through the header's reverse, shift, OR, add and escape steps.
void sendDataByte(const RasterHeader& header, uint8_t byte, ByteSink& out);

// a / b rounded to the nearest integer, halves away from zero (b != 0).
long long roundDiv(long long a, long long b);

}  // namespace print
