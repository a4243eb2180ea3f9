#pragma once
// The chosen printer model and output port, kept for the whole run.

#include <string>

namespace print {

struct PrinterState {
  int printerIndex = 0;           // 0..123
  std::string portName = "LPT1";  // LPT1-3, COM1-4 or the date file F%02d%02d.DAT
};

PrinterState& printerState();

}  // namespace print
