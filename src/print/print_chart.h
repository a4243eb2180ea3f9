#pragma once
// What the chart's 'P' key calls: the readiness check of the chosen port, then the print of the
// whole graphics screen with the chosen printer model to the chosen port or date file.

#include <cstdint>
#include <string>

#include "gfx/framebuffer.h"
#include "pc/output_file.h"

namespace print {

// Empty when printing may go ahead; otherwise the message to flash in the chart's status line.
std::string printerStatusMessage();

// Prints the screen turned on the page, 8 inches long, one inch from the top and left edges, to
// the port or file in printerState(). Empty when it printed; otherwise the printer message to
// flash as for a printer fault ("I/O ERROR": the port or file could not be opened or took
// fewer bytes than sent). The date file is replaced only by a complete print.
std::string printCurrentScreen(const gfx::Framebuffer& screen);

// The same print with model printerIndex (0..123) into a file the caller opened, for the
// command line; the engine's error code, 0 when all went well. The caller commits the file
// only then, so a failed print never replaces what the path held.
uint16_t printScreenTo(const gfx::Framebuffer& screen, int printerIndex, pc::OutputFile& output);

}  // namespace print
