#pragma once
// The program-wide selections: place, date and the fixed texts the screens show.

#include <array>
#include <cstdint>
#include <string>

#include "state/calendar.h"
#include "state/forecast_year.h"

namespace state {

/// The one record of program-wide selections the dialogs work on. The month lengths are
/// derived from `year`, so they can never disagree with it.
struct AppState {
  uint16_t accentAttr = 0x6F;  // status-box text and entry fields
  uint16_t fieldFill = 32;     // the blank that fills entry fields
  std::array<const char*, 12> monthNames = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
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
  int16_t timeZone = 0;      // hours local standard time lags UTC
  int year = FORECAST_YEAR;  // every date the program handles lies in this year

  /// Days in month0 (0..11) of `year`.
  int daysInMonth(int month0) const { return monthLength(year, month0); }
};

/// The one program-wide state.
AppState& appState();

}  // namespace state
