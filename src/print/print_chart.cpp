#include "print/print_chart.h"

#include "print/printer_state.h"
#include "print/printer_status.h"
#include "print/raster_engine.h"

namespace print {

namespace {

// The engine keeps its description, options and maps between prints, and the C value a
// column print leaves for the next.
RasterEngine& engine() {
  static RasterEngine e;
  return e;
}

}  // namespace

std::string printerStatusMessage() {
  return printerStatusCheck(printerState().portName);
}

void printCurrentScreen(const gfx::Framebuffer& screen) {
  const PrinterState& state = printerState();
  RasterEngine& e = engine();
  const int index = state.printerIndex >= 0 && state.printerIndex < kPrinterModelCount
                        ? state.printerIndex
                        : kPrinterModelCount;  // the empty slot: nothing is printed
  e.loadDescription(printerDescriptions[static_cast<std::size_t>(index)].identifier,
                    state.portName);
  e.setOptions(kNoEffect | kSendPageEnd | kSendFinalReset);
  e.setInkMap(screen.colors == 2 ? kTwoColourInkMap : kChartInkMap);
  // The whole screen, 8 inches along its x axis, turned on the page, one inch in from the
  // edges. Errors are recorded by the engine and never shown.
  e.printScreen(screen, PrintJob{0, 0, screen.width - 1, screen.height - 1, 800, 0, 100, 100});
}

}  // namespace print
