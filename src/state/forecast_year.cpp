/*
 * Checks a typed year and words the refusal.
 */
#include "state/forecast_year.h"

namespace state {

std::optional<int> parseForecastYear(std::string_view text) {
  // Four digits cannot overflow the sum; "0199" passes here but fails the range.
  if (text.empty() || text.size() > 4) return std::nullopt;
  int year = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    year = year * 10 + (c - '0');
  }
  if (year < kFirstForecastYear || year > kLastForecastYear) return std::nullopt;
  return year;
}

std::string_view forecastYearExpectation() {
  return "expected a year from 1901 to 2099";
}

}  // namespace state
