#pragma once
// The chart's entry point from the main menu: starts graphics, draws and runs the chart,
// closes graphics. A break request leaves it as pc::ChartBreak, which the caller catches.

namespace chart {

void runChartEntry();

}  // namespace chart
