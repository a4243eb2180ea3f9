#include "forecast/rating.h"

#include <algorithm>
#include <cmath>

#include "model/rating_scale.h"

namespace forecast {

DayRating rateDay(const model::ActivityCurve& curve, int first, int last, int curveHeight) {
  // The curve is drawn upwards from the baseline, up to the "Best" line at 100.
  const double bestHeight = model::kReportBestHeight;
  float peak = 0.0f;
  for (int x = std::max(first, 0); x <= std::min(last, model::kCurveSize - 1); ++x)
    peak = std::max(peak, curve[static_cast<std::size_t>(x)]);
  const double onReportChart =
      curveHeight > 0 ? peak * model::kReportCurveHeight / double(curveHeight) : 0;
  const int score =
      std::clamp(static_cast<int>(std::lround(100.0 * onReportChart / bestHeight)), 0, 100);
  return {score, ratingWord(score)};
}

}  // namespace forecast
