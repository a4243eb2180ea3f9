#pragma once
// The rating of a day: how high the chart's smoothed curve climbs within it, read on the
// chart's own left scale, where the "Best" line stands for 100.

#include <string_view>

#include "model/activity_curve.h"

namespace forecast {

/// A day's rating, 0..100, and its word: Poor below 50, Fair below 65, Good below 80, else
/// Best. (The curve's base level alone keeps most days' peaks above 40, and the long days of
/// summer reach the "Best" line, so the words are spread over that range.)
struct DayRating {
  int score = 0;
  std::string_view word = "Poor";
  bool operator==(const DayRating&) const = default;
};

/// The word for a score of 0..100.
std::string_view ratingWord(int score);

/// The highest sample of columns first..last (inclusive) of a curve scaled to curveHeight, as
/// a share of the height of the "Best" line above the baseline of the 480-line chart (the
/// curve is first brought to that chart's curve height), rounded and limited to 0..100.
DayRating rateDay(const model::ActivityCurve& curve, int first, int last, int curveHeight);

}  // namespace forecast
