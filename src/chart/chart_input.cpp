#include "chart/chart_input.h"

namespace chart {

uint16_t mouseCondition() {
  return 0;
}
void clearMouseCondition() {}

bool printingAvailable() {
  return false;
}
std::string printerProblem() {
  return {};
}
void printChartScreen() {}

}  // namespace chart
