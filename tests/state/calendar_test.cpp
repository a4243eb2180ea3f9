/*
 * Checks the calendar arithmetic against hand-written tables and the C library, then the month
 * lengths seen through AppState and the trimming of shown place names. Months count from 0
 * throughout, while days of the month count from 1. Each loop streams its year, month or stored
 * name into the failure message, so a mismatch identifies its own case.
 */
#include "state/calendar.h"

#include <gtest/gtest.h>

#include <ctime>

#include "state/app_state.h"
#include "state/shown_place_name.h"

namespace {

TEST(Calendar, LeapYearsAndMonthLengths) {
  struct Case {
    int year;
    bool leap;
  } cases[] = {{1900, false}, {1994, false}, {1996, true}, {2000, true}, {2100, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(state::isLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(state::monthLength(c.year, 1), c.leap ? 29 : 28) << c.year;
    // Month 2 is March, so this is January plus February: 31 + 29 = 60 in a leap year.
    EXPECT_EQ(state::daysBeforeMonth(c.year, 2), c.leap ? 60 : 59) << c.year;
  }
  const std::array<int, 12> common = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  EXPECT_EQ(state::monthLengths(1994), common);
  // One past December (11) must give 0 days.
  EXPECT_EQ(state::monthLength(1994, 12), 0);
  EXPECT_EQ(state::daysBeforeMonth(1994, 11), 334);
}

// Every first of the month of 1901..2099 against the C library's own Gregorian calendar.
TEST(Calendar, DaysAndWeekdaysAgreeWithTheCLibrary) {
  for (int year = 1901; year <= 2099; ++year) {
    for (int month = 0; month < 12; ++month) {
      std::tm t{};
      t.tm_year = year - 1900;
      t.tm_mon = month;
      t.tm_mday = 1;
      // timegm also fills in t.tm_wday, which the weekday check below reads, so it has to run
      // first.
      const std::time_t utc = timegm(&t);
      ASSERT_EQ(state::daysSinceEpoch(year, month, 1) * 86400L, utc) << year << "-" << month;
      ASSERT_EQ(state::weekday(year, month, 1), t.tm_wday) << year << "-" << month;
    }
  }
  // The first weekdays of the months of 1994, as the date dialog shows them.
  const int firsts[12] = {6, 2, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  for (int month = 0; month < 12; ++month)
    EXPECT_EQ(state::weekday(1994, month, 1), firsts[month]) << month;
  // 1994-01-01 is day 8766, or 757382400 seconds; the 21600 for a zone west of Greenwich is added.
  EXPECT_EQ(state::localStandardMidnight(1994, 0, 1, 21600), 757404000);  // 06:00 UTC
}

TEST(AppState, MonthLengthsFollowTheYear) {
  state::AppState s;
  EXPECT_EQ(s.year, state::FORECAST_YEAR);
  s.year = 1996;
  EXPECT_EQ(s.daysInMonth(1), 29);
  s.year = 1994;
  EXPECT_EQ(s.daysInMonth(1), 28);
}

TEST(ShownPlaceName, OnlyALeadingDotChangesTheName) {
  struct Case {
    const char* stored;
    const char* shown;
  } cases[] = {
      {".Home ", "Home"},
      {"..Two", ".Two"},
      {". .x ", ".x"},
      {".", ""},
      {".   ", ""},
      {"St. Elmo", "St. Elmo"},
      {" Keeps blanks ", " Keeps blanks "},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(state::shownPlaceName(c.stored), c.shown) << c.stored;
}

}  // namespace
