#pragma once
// The chart's view of the mouse and the printer.

#include <cstdint>
#include <string>

namespace chart {

// The condition word of the latest mouse event (0 when nothing happened since it was cleared).
uint16_t mouseCondition();
void clearMouseCondition();

// The chosen port's printer status: empty when ready, else the message to show.
// available() is false while printing is not built in.
bool printingAvailable();
std::string printerProblem();
void printChartScreen();

}  // namespace chart
