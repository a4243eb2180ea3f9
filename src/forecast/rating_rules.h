#pragma once
// The day rating's rule in one place: its weights, its thresholds and its words. The code rates
// with these constants, and the usage texts, the manual page and the README state the rule in
// the words of ratingRuleText(), which a test holds them to.

#include <array>
#include <string>
#include <string_view>

namespace forecast {

/// Points of 100 for each part of the rating.
inline constexpr int kPhasePoints = 60;     ///< new or full moon
inline constexpr int kDistancePoints = 15;  ///< the moon at its nearest
inline constexpr int kSunPoints = 25;       ///< a major period holding sunrise or sunset
static_assert(kPhasePoints + kDistancePoints + kSunPoints == 100);

/// The phase part falls off linearly to nothing this many days either side of new or full
/// moon.
inline constexpr double kPhaseDays = 3.5;
/// A minor period holding sunrise or sunset earns this share of the sun part.
inline constexpr double kMinorSunShare = 0.5;
/// The moon's horizontal parallax (radians) taken as its farthest and its nearest.
inline constexpr double kFarthestParallax = 0.0156;
inline constexpr double kNearestParallax = 0.0179;

/// A word and the lowest score that earns it.
struct RatingStep {
  int from = 0;
  std::string_view word;
};
/// The words from the lowest score up.
inline constexpr std::array<RatingStep, 4> kRatingSteps = {{
    {0, "Poor"},
    {30, "Fair"},
    {50, "Good"},
    {70, "Best"},
}};

/// A day's rating, 0..100, and its word.
struct DayRating {
  int score = 0;
  std::string_view word = "Poor";
  bool operator==(const DayRating&) const = default;
};

/// The word for a score of 0..100.
std::string_view ratingWord(int score);

/// The rule as the usage texts, the manual page and the README state it (one paragraph, no
/// line breaks).
std::string ratingRuleText();

}  // namespace forecast
