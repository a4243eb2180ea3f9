#pragma once
// A month at a glance: every day computed as its own chart computes it, with the best days
// marked.

#include <ctime>
#include <functional>
#include <string_view>
#include <vector>

#include "forecast/periods.h"
#include "model/model_run.h"

namespace forecast {

/// What a chart of one day of the month is computed from: the almanac's four days and the
/// instant of the chart's column 1.
struct ChartInputs {
  model::ChartDays days{};
  std::time_t chartStart = 0;
};
using ChartInputsOfDay = std::function<ChartInputs(int dayOfMonth)>;

/// One day as its chart computes it.
struct ForecastOfDay {
  ChartInputs inputs;
  model::ModelRun run;
  DayForecast day;
};

/// The model run and the chosen day's events and rating for the inputs, on the report chart.
ForecastOfDay forecastOf(const ChartInputs& inputs);

struct MonthDay {
  int dayOfMonth = 1;
  model::ChartDays days{};
  std::string_view phase;  // of the chosen day
  DayForecast forecast;
  bool best = false;
};

/// How many days of a month are marked best: those with the three highest ratings (and any
/// day that ties the third).
inline constexpr int kBestDays = 3;

/// Days 1..daysInMonth, each from its own chart inputs.
std::vector<MonthDay> forecastMonth(int daysInMonth, const ChartInputsOfDay& inputs);

}  // namespace forecast
