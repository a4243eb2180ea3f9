#pragma once
// What the chart takes from the astronomy: the four days' events and the clock texts.

#include <ctime>
#include <functional>
#include <string>

#include "chart/activity_curve.h"

namespace chart {

// The almanac of the selected place for the four chart days; the rise and set searches blink
// the "Working" indicator.
void chartAlmanac(ChartDays& days, std::time_t chartStart, const std::function<void()>& progress);

// Clock hours as " 7:15".
std::string clockText(double hours);

}  // namespace chart
