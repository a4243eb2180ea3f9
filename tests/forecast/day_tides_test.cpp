// The tides beside a day: only near a station, only the day's waters, and their height text.

#include <gtest/gtest.h>

#include <string>

#include "forecast/day_tides.h"

namespace {

TEST(DayTides, OnlyNearAStationAndOnlyTheDaysWaters) {
  const std::time_t day = 1782025200;  // 2026-06-21 00:00 at UTC-7
  const auto seattle = forecast::dayTidesNear(47.6, -122.34, day, day + 86400);
  ASSERT_TRUE(seattle.has_value());
  EXPECT_EQ(seattle->stationId, "noaa/9447130");
  EXPECT_EQ(seattle->datum, "MLLW");
  ASSERT_EQ(seattle->waters.size(), 4u);
  for (const forecast::TideWater& w : seattle->waters) {
    EXPECT_GE(w.at, day);
    EXPECT_LT(w.at, day + 86400);
  }
  // Quincy, Illinois, and the middle of the Pacific are far from every station.
  EXPECT_FALSE(forecast::dayTidesNear(39.93, -91.41, day, day + 86400).has_value());
  EXPECT_FALSE(forecast::dayTidesNear(0.0, -140.0, day, day + 86400).has_value());
}

TEST(DayTides, HeightText) {
  struct Case {
    double metres;
    bool feet;
    int width;
    const char* text;
  } cases[] = {
      {1.234, false, 0, "1.23 m"},   {1.234, true, 0, "4.05 ft"},  {-0.004, false, 0, "0.00 m"},
      {-0.006, false, 0, "-0.01 m"}, {-0.001, true, 0, "0.00 ft"}, {1.5, false, 6, "  1.50 m"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(forecast::tideHeightText(c.metres, c.feet, c.width), c.text) << c.metres;
}

TEST(DayTides, DecimalDegreesOfPackedAngles) {
  EXPECT_DOUBLE_EQ(forecast::decimalDegrees(4736), 47.6);
  EXPECT_DOUBLE_EQ(forecast::decimalDegrees(-12230), -122.5);
  EXPECT_DOUBLE_EQ(forecast::decimalDegrees(-30), -0.5);
}

}  // namespace
