#include "chart/chart_input.h"

#include "textui/input.h"

namespace chart {

uint16_t mouseCondition() {
  return textui::mouseEvent().condition;
}
void clearMouseCondition() {
  textui::mouseEvent().condition = 0;
}

// Printing comes with the print module; until then 'P' says so in the status line.
bool printingAvailable() {
  return false;
}
std::string printerProblem() {
  return {};
}
void printChartScreen() {}

}  // namespace chart
