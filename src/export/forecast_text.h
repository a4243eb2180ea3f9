#pragma once
// The periods and month reports as text for the terminal.

#include <string>
#include <vector>

#include "export/forecast_json.h"
#include "forecast/month.h"

namespace exporter {

/// "39 deg 56 min N, 91 deg 24 min W, zone 6".
std::string describePlace(const ReportPlace& place);
/// The place as a report's heading names it: "NAME (describePlace)", or describePlace alone
/// for a place without a name.
std::string namedPlace(const ReportPlace& place);

/// The chosen day: a heading with the rating and the moon, then one line an event in time
/// order (kind, event, centre, start, end, curve height); "<" and ">" mark a period cut short
/// by the day's start or end.
std::string periodsText(const ReportPlace& place, int year, int month0, int day,
                        const forecast::ForecastOfDay& f);

/// A heading, then one line a day: best-day mark, date, weekday, rating, moon phase,
/// illumination, sunrise, sunset and the centres of the major periods.
std::string monthText(const ReportPlace& place, int year, int month0,
                      const std::vector<forecast::MonthDay>& month);

}  // namespace exporter
