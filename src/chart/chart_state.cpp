/*
 * Hands out one shared chart state, constructed on the first call.
 */
#include "chart/chart_state.h"

namespace chart {

ChartState& chartState() {
  static ChartState state;
  return state;
}

}  // namespace chart
