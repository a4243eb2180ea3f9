/*
 * Holds the one PrinterState, built on first call and shared by reference with its callers.
 */
#include "print/printer_state.h"

namespace print {

PrinterState& printerState() {
  static PrinterState state;
  return state;
}

}  // namespace print
