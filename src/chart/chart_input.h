#pragma once
// The chart's view of the mouse and the printer.

#include <cstdint>
#include <string>

namespace chart {

// The condition word of the latest mouse event (0 when nothing happened since it was cleared).
uint16_t mouseCondition();
void clearMouseCondition();

// The chosen port's printer status: empty when ready, else the message to show.
std::string printerProblem();
// Prints the graphics screen with the chosen printer model to the chosen port or file.
void printChartScreen();

}  // namespace chart
