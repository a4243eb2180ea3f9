#include <gtest/gtest.h>

#include <ctime>

#include "model/chart_time_base.h"
#include "pc/clock.h"

namespace {

constexpr int kYear = 1994;  // the year of the worked examples

TEST(ChartTimeBase, ColumnsRunFromLocalStandardMidnight) {
  struct Case {
    int month, day;
    std::time_t midnight;
    int firstMidnightColumn;  // column whose clock time is the chosen day's 0:00
  };
  const Case cases[] = {
      {0, 1, 757404000, 81},   // 1994-01-01 06:00 UTC; standard time
      {5, 21, 772178400, 71},  // daylight time: the clock reads 1:00 at standard midnight
      {11, 31, 788853600, 81},
  };
  for (const Case& c : cases) {
    const model::ChartTimeBase base = model::chartTimeBase(kYear, c.month, c.day);
    EXPECT_EQ(base.midnight, c.midnight) << c.month;
    EXPECT_EQ(base.chartStart, c.midnight - 28800) << c.month;
    const std::tm start = pc::localTime(base.chartStart);
    EXPECT_EQ(start.tm_hour, 16 + start.tm_isdst) << c.month;
    const std::tm mid = pc::localTime(model::columnInstant(base, c.firstMidnightColumn));
    EXPECT_EQ(mid.tm_hour, 0) << c.month;
    EXPECT_EQ(mid.tm_min, 0) << c.month;
    EXPECT_EQ(mid.tm_mday, c.day) << c.month;
  }
}

// The time base is computed from the calendar; the platform's own conversion must agree.
TEST(ChartTimeBase, MidnightIsLocalStandardMidnight) {
  const model::ChartTimeBase jan = model::chartTimeBase(kYear, 0, 15);
  const std::tm m = pc::localTime(jan.midnight);
  EXPECT_EQ(m.tm_year, 94);
  EXPECT_EQ(m.tm_mon, 0);
  EXPECT_EQ(m.tm_mday, 15);
  EXPECT_EQ(m.tm_hour, 0);
  EXPECT_EQ(jan.chartStart, jan.midnight - 8 * 3600);
  // In June the standard-time midnight shows as 1:00 daylight time.
  const std::tm june = pc::localTime(model::chartTimeBase(kYear, 5, 21).midnight);
  EXPECT_EQ(june.tm_mday, 21);
  EXPECT_EQ(june.tm_hour, 1);
  // 1 March comes right after 28 February in 1994.
  EXPECT_EQ(
      model::chartTimeBase(kYear, 2, 1).midnight - model::chartTimeBase(kYear, 1, 28).midnight,
      86400);
}

// The year is an input: a leap year moves every date from March on by one day.
TEST(ChartTimeBase, FollowsTheYearItIsGiven) {
  EXPECT_EQ(model::chartTimeBase(1996, 2, 1).midnight - model::chartTimeBase(1996, 1, 28).midnight,
            2 * 86400);
  const std::tm m = pc::localTime(model::chartTimeBase(2024, 11, 31).midnight);
  EXPECT_EQ(m.tm_year, 124);
  EXPECT_EQ(m.tm_yday, 365);
  EXPECT_EQ(m.tm_hour, 0);
}

}  // namespace
