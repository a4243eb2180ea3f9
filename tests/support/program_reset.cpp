/*
 * Assigns fresh default objects through the state accessors, so references to those states that
 * are already held see the start-up values too.
 */
#include "support/program_reset.h"

#include "chart/chart_state.h"
#include "gfx/graphics.h"
#include "print/printer_state.h"
#include "state/app_state.h"
#include "support/toolkit_reset.h"

namespace testing_support {

void resetProgramState() {
  resetToolkit();
  gfx::resetLibrary();
  state::appState() = state::AppState{};
  chart::chartState() = chart::ChartState{};
  print::printerState() = print::PrinterState{};
}

}  // namespace testing_support
