/*
 * Passes the chart's mouse and printer requests on to the text interface and print code.
 */
#include "chart/chart_input.h"

#include "gfx/graphics.h"
#include "print/print_chart.h"
#include "textui/input.h"

namespace chart {

uint16_t mouseCondition() {
  return textui::mouseEvent().condition;
}
void clearMouseCondition() {
  textui::mouseEvent().condition = 0;
}

std::string printerProblem() {
  return print::printerStatusMessage();
}

void printChartScreen() {
  // With no active graphics screen there is nothing to print, and the call returns silently.
  if (const gfx::Framebuffer* screen = gfx::activeFramebuffer()) print::printCurrentScreen(*screen);
}

}  // namespace chart
