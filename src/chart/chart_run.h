#pragma once
// The chart with its key loop: the time cursor, 'P' print, 'T' redraw without (or with) the
// species panel; any other key or a mouse button leaves.

#include "chart/chart_drawing.h"

namespace chart {

void runChart(ChartState& state, const ChartRequest& request);

// One pass of the key loop over a finished drawing; true when the user asked for a redraw.
bool runKeyLoop(ChartState& state, const ChartDrawing& drawing);

}  // namespace chart
