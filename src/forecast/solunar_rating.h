#pragma once
// The day rating as anglers mean it: new and full moon best, the moon near perigee better, and
// a major or minor period at sunrise or sunset better still, weighted as rating_rules.h says.

#include "forecast/rating_rules.h"
#include "forecast/solunar_table.h"

namespace forecast {

/// The three parts of a rating, each 0..1 of its points.
struct RatingParts {
  double phase = 0.0;     ///< 1 at new or full moon, 0 from kPhaseDays away
  double distance = 0.0;  ///< 0 at the moon's farthest, 1 at its nearest
  double sun = 0.0;       ///< 1 for a major holding sunrise or sunset, kMinorSunShare a minor
};

/// The parts of the day's rating, from its table.
RatingParts ratingParts(const SolunarDay& day);

/// The parts weighted and summed, rounded to 0..100, with the score's word.
DayRating rateDay(const SolunarDay& day);

}  // namespace forecast
