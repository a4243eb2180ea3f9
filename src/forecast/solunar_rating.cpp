/*
 * Scales three influences of a day to 0..1, then weights, sums and rounds them into a score. The
 * clamp to 0..100 comes before the word is chosen, so number and word agree.
 */
#include "forecast/solunar_rating.h"

#include <algorithm>
#include <cmath>

namespace forecast {

RatingParts ratingParts(const SolunarDay& day) {
  RatingParts parts;
  parts.phase = std::max(0.0, 1.0 - day.daysFromNewOrFull / kPhaseDays);
  parts.distance = std::clamp(
      (day.moonParallax - kFarthestParallax) / (kNearestParallax - kFarthestParallax), 0.0, 1.0);
  // Both ends of a period count as inside it, and the largest share wins: matches don't add up.
  for (const TableEvent& period : day.events) {
    if (period.kind == PeriodKind::Sun) continue;
    const double share = period.kind == PeriodKind::Major ? 1.0 : kMinorSunShare;
    for (const TableEvent& sun : day.events)
      if (sun.kind == PeriodKind::Sun && sun.at >= period.start && sun.at <= period.end)
        parts.sun = std::max(parts.sun, share);
  }
  return parts;
}

DayRating rateDay(const SolunarDay& day) {
  const RatingParts p = ratingParts(day);
  const double points = kPhasePoints * p.phase + kDistancePoints * p.distance + kSunPoints * p.sun;
  const int score = std::clamp(static_cast<int>(std::lround(points)), 0, 100);
  return {score, ratingWord(score)};
}

}  // namespace forecast
