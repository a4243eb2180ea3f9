#pragma once
// The periods and month reports as text for the terminal.

#include <string>
#include <vector>

#include "export/forecast_json.h"
#include "forecast/month.h"

namespace exporter {

/// "39 deg 56 min N, 91 deg 24 min W, zone 6".
std::string describePlace(const ReportPlace& place);

/// The chosen day: a heading with the rating and the moon (and a line for a body up or down
/// all day), then one line an event in time order (kind, event, time, period start and end);
/// "<" marks a period that starts the day before, ">" one that ends the day after.
std::string periodsText(const ReportPlace& place, const pc::ZoneClock& clock,
                        const forecast::RatedDay& day);

/// A heading, then one line a day: best-day mark, date, weekday, rating, moon phase,
/// illumination, sunrise, sunset ("--:--" when there is none) and the times of the majors.
std::string monthText(const ReportPlace& place, const pc::ZoneClock& clock, int year, int month0,
                      const std::vector<forecast::MonthDay>& month);

}  // namespace exporter
