#pragma once
// How high the chart's smoothed curve climbs within a day, read on the chart's own left scale,
// where the "Best" line stands for 100: the model's own measure of a day, which the chart's data
// reports beside the day's rating.

#include <string_view>

#include "model/activity_curve.h"
#include "forecast/rating_rules.h"

namespace forecast {

/// The highest sample of columns first..last (inclusive) of a curve scaled to curveHeight, as
/// a share of the height of the "Best" line above the baseline of the 480-line chart (the
/// curve is first brought to that chart's curve height), rounded and limited to 0..100.
DayRating rateDay(const model::ActivityCurve& curve, int first, int last, int curveHeight);

}  // namespace forecast
