/*
 * Holds the time conversions to worked values: calendar dates to day numbers and back, sidereal
 * hours, and clock text. Day numbers turn over at .5, so 34333.5 is midnight and 34334.0 noon of 1
 * January 1994. Fixed cases come first, then round trips or repeated calls.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "astro/clock_text.h"
#include "astro/day_numbers.h"
#include "astro/sidereal_time.h"
#include "digits.h"

namespace {

using astro_test::asShown;

TEST(DayNumbers, FromCalendarDates) {
  struct Case {
    int month;
    double day;
    int year;
    double expected;
  };
  // Day 0 of January stands for the day before, so 1900 gives -0.5, which the reverse test reads
  // as 31 December 1899. The last two rows lie 366 days apart because 1 BC is a leap year.
  const Case cases[] = {
      {1, 1.0, 1994, 34333.5},
      {12, 31.0, 1993, 34332.5},
      {3, 1.0, 1994, 34392.5},
      {1, 1.0, 2000, 36524.5},
      {1, 0.0, 1900, -0.5},
      {1, 1.5, 1994, 34334.0},
      // The calendar switch: the Julian October 4 is followed by the Gregorian October 15.
      {10, 15.0, 1582, -115859.5},
      {10, 4.0, 1582, -115860.5},
      // Years before 1 have no year 0: 1 BC is -1.
      {1, 1.0, -1, -693962.5},
      {1, 1.0, 1, -693596.5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(astro::dayNumberFromDate(static_cast<std::int16_t>(c.month), c.day,
                                       static_cast<std::int16_t>(c.year)),
              c.expected)
        << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(DayNumbers, BackToCalendarDates) {
  struct Case {
    double x;
    int month;
    double day;
    int year;
  };
  const Case cases[] = {
      {34333.5, 1, 1.0, 1994},     {34333.25, 12, 31.75, 1993}, {-0.5, 12, 31.0, 1899},
      {-115859.5, 10, 15.0, 1582}, {-115860.5, 10, 4.0, 1582},  {34392.5, 3, 1.0, 1994},
      {-693962.5, 1, 1.0, -1},
  };
  for (const Case& c : cases) {
    const astro::CalendarDate d = astro::dateFromDayNumber(c.x);
    EXPECT_EQ(d.month, c.month) << c.x;
    // Exact comparison works because quarter days have exact binary values.
    EXPECT_EQ(d.day, c.day) << c.x;
    EXPECT_EQ(d.year, c.year) << c.x;
  }
  // Every day of 1582..2100 goes there and back.
  for (double x = -115900.5; x < 73000.0; x += 1.0) {
    const astro::CalendarDate d = astro::dateFromDayNumber(x);
    // The sweep starts 40 days before the last Julian day, -115860.5, so it crosses the calendar
    // switch.
    ASSERT_EQ(astro::dayNumberFromDate(d.month, d.day, d.year), x);
  }
}

TEST(DayNumbers, SplitIntoDateAndHours) {
  EXPECT_EQ(astro::startOfDay(34333.25), 34332.5);
  EXPECT_EQ(astro::startOfDay(34333.5), 34333.5);
  EXPECT_EQ(astro::hoursIntoDay(34333.25), 18.0);
  EXPECT_EQ(astro::hoursIntoDay(34333.5), 0.0);
  // The sign is kept: -1.25 gives -0.25, not 0.75.
  EXPECT_EQ(astro::fractionOfTurn(-1.25), -0.25);
  EXPECT_EQ(astro::fractionOfTurn(2.75), 0.75);
}

TEST(DayNumbers, WrapToRange) {
  struct Case {
    double value, range, expected;
  };
  // The range is half open, so 24.0 becomes 0.0, and several turns may be needed: -49 + 3 * 24 =
  // 23.
  const Case cases[] = {
      {-0.5, 24.0, 23.5},
      {24.0, 24.0, 0.0},
      {13.25, 24.0, 13.25},
      {-49.0, 24.0, 23.0},
      {7.0, 6.283185307179586, 7.0 - 6.283185307179586},
  };
  for (const Case& c : cases) {
    double v = c.value;
    astro::wrapToRange(v, c.range);
    EXPECT_EQ(v, c.expected) << c.value;
  }
  // Far out of range or not finite: no endless loop.
  double huge = 1e300;
  // At 1e300 subtracting 24 leaves a double unchanged, so repeated subtraction would never finish.
  astro::wrapToRange(huge, 24.0);
  EXPECT_TRUE(huge >= 0.0 && huge < 24.0);
  double nan = std::numeric_limits<double>::quiet_NaN();
  // Only the return matters here; the result is not checked.
  astro::wrapToRange(nan, 24.0);
}

TEST(SiderealTime, GreenwichAndLocal) {
  EXPECT_EQ(asShown(astro::siderealBase(34333.5), "-17.305725"), "-17.305725");
  EXPECT_EQ(asShown(astro::greenwichSiderealTime(34333.5, 0.0), "6.694275"), "6.694275");
  EXPECT_EQ(asShown(astro::greenwichSiderealTime(34333.5, 12.0), "18.727130"), "18.727130");
  // The same instant as the line above, 91.2 degrees west: 18.727130 - 91.2 / 15 = 12.647130.
  EXPECT_EQ(asShown(astro::localSiderealTime(34334.0, -1.5917402778), "12.647130"), "12.647130");
}

TEST(SiderealTime, CacheNeverChangesResults) {
  const double jan1 = astro::siderealBase(34333.5);
  const double jul3 = astro::siderealBase(34516.5);
  EXPECT_EQ(astro::siderealBase(34333.5), jan1);
  EXPECT_EQ(astro::siderealBase(34516.5), jul3);
  // One sidereal day gains 3m56.5s on a solar day: about 0.0657 hours a day.
  EXPECT_NEAR(jul3 - jan1, 183 * 0.0657098, 1e-9);
}

TEST(ClockText, HoursAndMinutes) {
  struct Case {
    double hours;
    const char* text;
  };
  // Rounding is to the nearest minute: 9.9915 h is 9:59.49, 9.9918 h is 9:59.51. Rounding up to
  // midnight gives 0:00, but exactly 24.0 stays 24:00.
  const Case cases[] = {
      {7.25, " 7:15"}, {13.9999, "14:00"}, {23.995, " 0:00"}, {0.5, " 0:30"},    {12.0, "12:00"},
      {0.0, " 0:00"},  {24.0, "24:00"},    {5.6117, " 5:37"}, {9.9915, " 9:59"}, {9.9918, "10:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(astro::formatClockTime(c.hours), c.text) << c.hours;
}

}  // namespace
