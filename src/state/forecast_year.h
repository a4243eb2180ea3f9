#pragma once
// The year the program forecasts for when nothing else chooses one.

#ifndef FORECAST_YEAR_VALUE
#define FORECAST_YEAR_VALUE 1994
#endif

namespace state {

/// The build's forecast year. Only defaults read it (AppState's initial `year`, a ChartRequest's):
/// everything else takes the year from its inputs, so that the year can become a setting.
inline constexpr int FORECAST_YEAR = FORECAST_YEAR_VALUE;

}  // namespace state
