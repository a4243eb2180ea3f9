/*
 * Stands in for the chart with a notice; no graphics are started.
 */
#include "chart/chart_entry.h"
#include "textui/notice.h"

namespace chart {

void runChartEntry() {
  textui::showNotice("The chart is not available yet.");
}

}  // namespace chart
