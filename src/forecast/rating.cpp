#include "forecast/rating.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_layout.h"

namespace forecast {

DayRating rateDay(const chart::ActivityCurve& curve, int first, int last, int curveHeight) {
  const chart::ChartLayout& layout = chart::chartLayout(2);
  // The left scale puts 100 at scaleMidY + yScalePercent; the curve is drawn upwards from
  // the baseline.
  const double bestHeight = layout.baselineY - (layout.scaleMidY + layout.yScalePercent);
  float peak = 0.0f;
  for (int x = std::max(first, 0); x <= std::min(last, chart::kCurveSize - 1); ++x)
    peak = std::max(peak, curve[static_cast<std::size_t>(x)]);
  const double onReportChart =
      curveHeight > 0 ? peak * layout.curveHeight / double(curveHeight) : 0;
  const int score =
      std::clamp(static_cast<int>(std::lround(100.0 * onReportChart / bestHeight)), 0, 100);
  return {score, ratingWord(score)};
}

}  // namespace forecast
