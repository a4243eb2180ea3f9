#include "forecast/month.h"

#include <algorithm>

#include "forecast/moon_phase.h"

namespace forecast {

ForecastOfDay forecastOf(const ChartInputs& inputs) {
  ForecastOfDay out;
  out.inputs = inputs;
  out.run = model::runModel(inputs.days, inputs.chartStart, model::reportCurveHeight());
  out.day = forecastDay(out.run);
  return out;
}

std::vector<MonthDay> forecastMonth(int daysInMonth, const ChartInputsOfDay& inputs) {
  std::vector<MonthDay> month;
  month.reserve(static_cast<std::size_t>(daysInMonth));
  std::vector<int> scores;
  for (int d = 1; d <= daysInMonth; ++d) {
    ForecastOfDay f = forecastOf(inputs(d));
    MonthDay m;
    m.dayOfMonth = d;
    m.days = f.inputs.days;
    m.phase = chosenDayPhase(f.inputs.days);
    m.forecast = std::move(f.day);
    scores.push_back(m.forecast.rating.score);
    month.push_back(std::move(m));
  }
  std::sort(scores.begin(), scores.end(), std::greater<>());
  if (!scores.empty()) {
    const int cut =
        scores[static_cast<std::size_t>(std::min<int>(kBestDays, int(scores.size())) - 1)];
    for (MonthDay& m : month)
      m.best = m.forecast.rating.score >= cut && m.forecast.rating.score > 0;
  }
  return month;
}

}  // namespace forecast
