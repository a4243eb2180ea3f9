#pragma once
// The program-wide selections: place, date and the fixed texts the screens show.

#include <array>
#include <cstdint>
#include <string>

#ifndef FORECAST_YEAR_VALUE
#define FORECAST_YEAR_VALUE 1994
#endif

namespace shell {

// Every date the program handles lies in this year; the clock's year is never used.
inline constexpr int FORECAST_YEAR = FORECAST_YEAR_VALUE;

struct AppState {
  uint16_t accentAttr = 0x6F;  // status-box text and entry fields
  uint16_t fieldFill = 32;     // the blank that fills entry fields
  std::array<const char*, 12> monthNames = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  std::array<int16_t, 12> daysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  int16_t areaIndex = 0;
  int16_t placeIndex = 0;
  int16_t month = 0;  // 0 = January
  int16_t regionIndex = 0;
  int16_t firstWeekday = 0;  // weekday of the 1st of month, 0 = Sunday
  int16_t day = 1;           // 1..31
  std::string areaName;      // county, or "'Special' Places"
  int16_t dayWindow = 0;     // owned by the date dialog
  int16_t latitude = 0;      // degrees * 100 + minutes, north positive
  int16_t longitude = 0;     // degrees * 100 + minutes, west positive
  std::string placeName;
  int16_t timeZone = 0;  // hours local standard time lags UTC
};

// The one program-wide state.
AppState& appState();

// Gregorian leap-year rule.
constexpr bool isLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace shell
