#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/chart_time_base.h"
#include "model/species.h"
#include "pc/clock.h"
#include "state/forecast_year.h"

namespace {

const model::SpeciesProfile& profile(std::string_view name) {
  for (const auto& p : model::speciesProfiles)
    if (p.name == name) return p;
  throw std::runtime_error("no such species");
}

TEST(Species, LevelsFollowTheBreakPoints) {
  struct Case {
    const char* species;
    int day;
    int want;
  } cases[] = {
      // Walleye's three points on day 151: the search stops at the first, so day 151 still
      // falls on the line from day 133 (5, slope -1/4, truncated toward zero).
      {"Walleye", 150, 1},
      {"Walleye", 151, 1},
      {"Walleye", 152, 2},
      {"Walleye", 133, 0},  // a point's own day still lies on the line before it       {"Trout",
                            // 44, 70},     // steep +20 a day
      {"Catfish", 311, 0},  // 100 - 101 falls below 0
      {"Striped Bass", 100, 30},
      {"Crappie", 366, 10},  // past the last point: its level
      {"Catfish", 2, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(model::speciesLevel(profile(c.species), c.day), c.want) << c.species << " " << c.day;
}

std::vector<std::string> order(int day) {
  std::vector<std::string> names;
  for (const auto& r : model::rankSpecies(day)) names.emplace_back(r.name);
  return names;
}

TEST(Species, RankedHighestFirstWithTiesInTableOrder) {
  EXPECT_EQ(order(100),
            (std::vector<std::string>{"White Bass", "Largemouth Bass", "Crappie", "Trout",
                                      "Walleye", "Sunfish", "Striped Bass", "Catfish"}));
  // Sunfish and White Bass both at 25: table order.
  EXPECT_EQ(order(200),
            (std::vector<std::string>{"Catfish", "Striped Bass", "Sunfish", "White Bass", "Crappie",
                                      "Largemouth Bass", "Walleye", "Trout"}));
  // Catfish, Sunfish and White Bass tie at 2.
  EXPECT_EQ(order(366),
            (std::vector<std::string>{"Striped Bass", "Trout", "Walleye", "Crappie",
                                      "Largemouth Bass", "Catfish", "Sunfish", "White Bass"}));
}

// The season day comes from the clock time of column 638, two days and 7:42 after the chosen
// day's midnight; at the end of December it lies in the next year.
TEST(Species, SeasonDayAtTheEndOfTheYear) {
  struct Case {
    int day;
    int want;
  } cases[] = {{29, 366}, {30, 2}, {31, 3}};
  for (const Case& c : cases) {
    const model::ChartTimeBase base = model::chartTimeBase(state::FORECAST_YEAR, 11, c.day);
    const std::tm last = pc::localTime(model::columnInstant(base, 638));
    EXPECT_EQ(model::seasonDay(last), c.want) << c.day;
  }
}

}  // namespace
