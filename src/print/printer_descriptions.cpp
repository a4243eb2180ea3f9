// The table itself, printerDescriptions, is generated from data/printer-descriptions.txt while
// building (tools/gen_printer_table.cpp).

#include "print/printer_descriptions.h"

namespace print {

const PrinterDescription* findDescription(uint16_t identifier) {
  for (const PrinterDescription& d : printerDescriptions) {
    if (d.identifier == 0) break;
    if (d.identifier == identifier) return &d;
  }
  return nullptr;
}

std::size_t commandLength(const uint8_t* s) {
  std::size_t n = 0;
  while (s[n] != kStringEnd) ++n;
  return n;
}

bool isNeverSent(const uint8_t* jobEnd) {
  return (jobEnd[0] == 0xD1 || jobEnd[0] == 0xD2) && jobEnd[1] == 0x7C;
}

}  // namespace print
