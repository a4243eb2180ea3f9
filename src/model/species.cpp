#include "model/species.h"

namespace model {

// clang-format off
const std::array<SpeciesProfile, kSpeciesCount> speciesProfiles = {{
    {"Catfish", {{{0, 2, 1}, {97, 25, 6}, {133, 80, 133}, {157, 50, 0}, {168, 50, 5},
                  {210, 100, 132}, {312, 2, 0}, {365, 2, 0}}}},
    {"Crappie", {{{0, 10, 0}, {37, 10, 13}, {68, 90, 131}, {174, 20, 0}, {221, 20, 4},
                  {248, 50, 133}, {278, 10, 0}, {365, 10, 0}}}},
    {"Largemouth Bass", {{{0, 10, 0}, {37, 10, 4}, {113, 90, 134}, {174, 5, 0}, {248, 5, 3},
                          {300, 50, 132}, {350, 5, 0}, {365, 5, 0}}}},
    {"Striped Bass", {{{0, 80, 130}, {133, 25, 10}, {151, 70, 0}, {210, 70, 0}, {265, 70, 134},
                       {290, 30, 6}, {332, 90, 0}, {365, 90, 0}}}},
    {"Sunfish", {{{0, 2, 0}, {84, 2, 8}, {133, 95, 134}, {181, 25, 0}, {234, 25, 3},
                  {265, 50, 136}, {290, 2, 0}, {365, 2, 0}}}},
    {"Trout", {{{0, 50, 0}, {43, 50, 80}, {45, 90, 131}, {181, 0, 0}, {299, 0, 90},
                {304, 90, 130}, {332, 75, 131}, {365, 50, 0}}}},
    {"Walleye", {{{0, 30, 3}, {68, 80, 133}, {133, 5, 129}, {151, 2, 0}, {151, 2, 0},
                  {151, 2, 0}, {300, 2, 1}, {365, 25, 0}}}},
    {"White Bass", {{{0, 20, 0}, {51, 20, 7}, {97, 95, 132}, {168, 25, 0}, {234, 25, 2},
                     {265, 40, 134}, {290, 2, 0}, {365, 2, 0}}}},
}};
// clang-format on

int slopeOf(uint8_t slopeCode) {
  return slopeCode <= 128 ? slopeCode : 128 - slopeCode;
}

int seasonDay(const std::tm& lastColumnTime) {
  return lastColumnTime.tm_yday + 2;
}

int speciesLevel(const SpeciesProfile& profile, int day) {
  // The point before the first one on or after the day; past the last point, the last point.
  std::size_t i = 0;
  while (i < profile.points.size() && profile.points[i].day < day) ++i;
  const SeasonPoint& p =
      i == profile.points.size() ? profile.points.back() : profile.points[i == 0 ? 0 : i - 1];
  // 16-bit arithmetic as the table was made for; the division truncates toward zero.
  const int16_t rise =
      static_cast<int16_t>(static_cast<int16_t>(day - p.day) * slopeOf(p.slopeCode));
  const int16_t level = static_cast<int16_t>(p.level + rise / 4);
  return level < 0 ? 0 : level;
}

std::array<SpeciesRank, kSpeciesCount> rankSpecies(int day) {
  std::array<SpeciesRank, kSpeciesCount> ranks;
  for (std::size_t i = 0; i < ranks.size(); ++i)
    ranks[i] = {speciesProfiles[i].name, speciesLevel(speciesProfiles[i], day)};
  // Bubble sort swapping only strictly lower upper neighbours, so ties keep the table order.
  for (std::size_t pass = 0; pass + 1 < ranks.size(); ++pass)
    for (std::size_t i = 0; i + 1 < ranks.size() - pass; ++i)
      if (ranks[i].level < ranks[i + 1].level) std::swap(ranks[i], ranks[i + 1]);
  return ranks;
}

}  // namespace model
