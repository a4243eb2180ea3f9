#pragma once
// Eight fish species rated by season: each has eight break points of a piecewise-linear level
// over the day of the year.

#include <array>
#include <cstdint>
#include <ctime>
#include <string_view>

namespace model {

struct SeasonPoint {
  int16_t day;        // day of the year, 0..365
  uint8_t level;      // percent
  uint8_t slopeCode;  // 0..128: +code/4 percent a day; 129..255: (128 - code)/4
};

struct SpeciesProfile {
  std::string_view name;
  std::array<SeasonPoint, 8> points;
};

inline constexpr int kSpeciesCount = 8;
extern const std::array<SpeciesProfile, kSpeciesCount> speciesProfiles;

// Slope in quarter percent a day.
int slopeOf(uint8_t slopeCode);

// The season day the ranking uses: the day of the year of the chart's last column, plus 2.
int seasonDay(const std::tm& lastColumnTime);

// A species' level on a season day (0 when the line falls below 0).
int speciesLevel(const SpeciesProfile& profile, int seasonDay);

struct SpeciesRank {
  std::string_view name;
  int level;
};

// All eight, highest level first; equal levels keep the table's order.
std::array<SpeciesRank, kSpeciesCount> rankSpecies(int seasonDay);

}  // namespace model
