#pragma once
// Whether a printer on a parallel port is ready, asked just before a chart is printed.

#include <cstdint>
#include <string>
#include <string_view>

namespace print {

inline constexpr const char* kPrinterOffMessage =
    "Printer is off or not connected to designated port.";
inline constexpr const char* kPrinterNotOnLineMessage = "Printer is not on line.";
inline constexpr const char* kPrinterOutOfPaperMessage = "Printer is out of paper or warming up.";
inline constexpr const char* kPrinterIoErrorMessage = "I/O ERROR";

// The message for a BIOS printer status byte; empty when the printer is ready.
std::string statusMessageFor(uint8_t status);

// Only LPT1..LPT3 are tested; COM ports, the date file and anything else count as ready. A
// parallel port that cannot be opened reads as the printer being off.
std::string printerStatusCheck(std::string_view portName);

}  // namespace print
