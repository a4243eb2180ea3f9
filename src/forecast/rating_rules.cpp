/*
 * Turns scores into words and states the rating rule as text, both from the shared constants, so
 * changing a weight or threshold there changes the wording too.
 */
#include "forecast/rating_rules.h"

#include <cstdio>

namespace forecast {

std::string_view ratingWord(int score) {
  std::string_view word = kRatingSteps.front().word;
  // The last step reached wins, so the steps must rise: 55 passes 0, 30 and 50 and ends as Good.
  for (const RatingStep& step : kRatingSteps)
    if (score >= step.from) word = step.word;
  return word;
}

std::string ratingRuleText() {
  char text[512];
  std::snprintf(text, sizeof text,
                "The day's rating, 0..100, adds up to %d points for the moon's phase (all at new "
                "or full moon, falling off to none %.1f days either side), up to %d for the "
                "moon's nearness (none at its farthest, all at its nearest) and %d when a major "
                "period holds sunrise or sunset (%d for a minor one).",
                kPhasePoints, kPhaseDays, kDistancePoints, kSunPoints,
                static_cast<int>(kSunPoints * kMinorSunShare));
  std::string out = text;
  // Each word is paired with the next step's threshold, as in "Poor below 30"; the last word has
  // none and closes the sentence.
  for (std::size_t i = 0; i + 1 < kRatingSteps.size(); ++i)
    out += std::string(i == 0 ? " " : ", ") + std::string(kRatingSteps[i].word) + " below " +
           std::to_string(kRatingSteps[i + 1].from);
  return out + ", else " + std::string(kRatingSteps.back().word) + ".";
}

}  // namespace forecast
