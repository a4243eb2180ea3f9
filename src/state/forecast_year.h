#pragma once
// The year the program forecasts for when nothing else chooses one, and the years it can be.

#include <optional>
#include <string_view>

#ifndef FORECAST_YEAR_VALUE
#define FORECAST_YEAR_VALUE 1994
#endif

namespace state {

/// The build's forecast year. Only defaults read it (AppState's initial `year`, a ChartRequest's):
/// everything else takes the year from its inputs, so that the year can become a setting.
inline constexpr int FORECAST_YEAR = FORECAST_YEAR_VALUE;

/// The years a forecast may lie in. The astronomy works in Universal Time with series counted
/// in centuries from 1900 and no correction to dynamical time, which stays within the rise and
/// set tolerances over these two centuries; and in them every fourth year is a leap year.
inline constexpr int kFirstForecastYear = 1901;
inline constexpr int kLastForecastYear = 2099;
static_assert(FORECAST_YEAR >= kFirstForecastYear && FORECAST_YEAR <= kLastForecastYear,
              "FORECAST_YEAR must lie in 1901..2099");

/// The year written as decimal digits (no sign, no blanks) when it lies in the range above.
std::optional<int> parseForecastYear(std::string_view text);

/// What a refused year is told: "expected a year from 1901 to 2099".
std::string_view forecastYearExpectation();

}  // namespace state
