#pragma once
// The screen-to-printer raster engine: samples a rectangle of the graphics screen onto a
// printer's dot grid, turns colours into dots, packs them into the printer's column bands or
// dot rows, wraps them in the printer's command strings and writes them to a port or file.

#include <array>
#include <cstdint>
#include <string>

#include "gfx/framebuffer.h"
#include "pc/port_device.h"
#include "print/command_template.h"
#include "print/printer_descriptions.h"

namespace print {

// Options of a print.
inline constexpr unsigned kUpright = 1;       // screen x runs across the paper; else turned
inline constexpr unsigned kGreyPatterns = 2;  // colours as grey patterns, not ink or no ink
inline constexpr unsigned kLightToDark = 4;   // with kGreyPatterns: reverse the pattern order
inline constexpr unsigned kNoEffect = 8;
inline constexpr unsigned kSendPageEnd = 16;
inline constexpr unsigned kSendFinalReset = 32;

// engineError codes.
inline constexpr uint16_t kUnknownPrinterError = 1;
inline constexpr uint16_t kBadPortNumberError = 3;
inline constexpr uint16_t kNoMemoryError = 6;
inline constexpr uint16_t kCannotOpenError = 15;
inline constexpr uint16_t kShortWriteError = 516;

// The chart's ink map: its bright colours (8..15) print black, the dark ones not at all.
inline constexpr std::array<uint8_t, 16> kChartInkMap = {0, 0, 0, 0, 0, 0, 0, 0,
                                                         1, 1, 1, 1, 1, 1, 1, 1};
// On a two-colour screen every drawing is colour 1.
inline constexpr std::array<uint8_t, 16> kTwoColourInkMap = {0, 1};

// The colour pass of each screen colour on a colour column printer; a pass number of the
// printer's pass count - 1 or more is never printed.
inline constexpr std::array<uint8_t, 16> kPassTable = {7, 3, 6, 2, 5, 1, 4, 7,
                                                       0, 3, 6, 2, 5, 1, 4, 7};

// The 16 grey patterns from black (0) to white (15), rows 0..7.
extern const std::array<std::array<uint8_t, 8>, 16> kGreyPatternTable;

struct PrintJob {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // screen rectangle, any corner order; clipped
  int sizeX = 0;       // printed size along screen x, hundredths of an inch (0: from sizeY)
  int sizeY = 0;       // along screen y (0: from sizeX; both 0: one dot per pixel)
  int leftOffset = 0;  // hundredths of an inch, for the printer's position string
  int topOffset = 0;
};

// The plane count of a BIOS video mode (for the U placeholder); 640x480x16 has 4.
int planesOfMode(int biosMode);

class RasterEngine {
 public:
  // Selects the description with this identifier (error 1 when there is none) and the port or
  // file name to print to; clears the error and the remembered offsets.
  void loadDescription(uint16_t identifier, std::string outputName);
  // The same with a description of the caller's, which must outlive the prints.
  void loadDescription(const PrinterDescription& description, std::string outputName);
  void setOptions(unsigned options) { options_ = options; }
  void setInkMap(const std::array<uint8_t, 16>& inkMap) { inkMap_ = inkMap; }

  // Prints the job's rectangle of the screen; 1 when no error was recorded, else 0.
  int printScreen(const gfx::Framebuffer& screen, const PrintJob& job);
  // The same into an output opened by the caller; the output name is not used.
  int printScreen(const gfx::Framebuffer& screen, const PrintJob& job, pc::ByteOutput& output);

  // The status byte of parallel printer 0..2; -1 (and error 3) for another number.
  int printerStatus(int portNumber);

  uint16_t engineError() const { return error_; }

 private:
  const PrinterDescription* description_ = nullptr;
  std::string outputName_;
  unsigned options_ = 0;
  std::array<uint8_t, 16> inkMap_ = kChartInkMap;
  TemplateValues values_;
  uint16_t error_ = 0;
};

}  // namespace print
