#pragma once
// The tides command's report: the station chosen for a place, its high and low waters and
// hourly heights over some days on the place's clock, as a table or as JSON.

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "export/forecast_json.h"
#include "forecast/day_tides.h"
#include "forecast/month.h"
#include "pc/zone_clock.h"
#include "places/place_database.h"
#include "tides/prediction.h"
#include "tides/stations.h"

namespace app {

// Farther than forecast::kTideNearKm, a station is named with a warning; farther than
// forecast::kTideReachKm, none is used.
using forecast::kNotForNavigation;
using forecast::kTideNearKm;
using forecast::kTideReachKm;

/// Heights in metres or in feet.
enum class HeightUnits { Metric, Imperial };

/// Imperial where the locale's measurement (LC_ALL, LC_MEASUREMENT, then LANG) is the US's.
HeightUnits localeHeightUnits();

/// Heights in feet or metres, as the option says or else as localeHeightUnits().
HeightUnits heightUnits(const OptionValues& values);

/// The "--no-tides" row of the commands that show tides beside the days.
OptionSpec noTidesOption();

/// Adds to the day its waters at the station nearest the place when one lies within
/// kTideNearKm, unless the options say --no-tides; heights in the locale's units.
void addDayTides(forecast::RatedDay& day, const places::Place& place, const OptionValues& values);

/// Adds to every day of the month its waters as addDayTides does, from one prediction over the
/// whole month (a station found and its constituents set up once, not once a day).
void addMonthTides(std::vector<forecast::MonthDay>& month, const places::Place& place,
                   const OptionValues& values);

/// What the report shows: the station, its distance from the place, the span (whole local
/// days from `from`), its waters and hourly heights, all in UTC seconds.
struct TideReport {
  const tides::StationRow* station = nullptr;
  double distanceKm = 0;
  std::vector<tides::Extreme> extremes;
  std::vector<std::pair<tides::UnixSeconds, double>> hourly;
};

/// The waters and hourly heights of the station over `days` local days from the clock's
/// midnight of year-month-day.
TideReport tideReport(const tides::StationRow& station, double distanceKm,
                      const pc::ZoneClock& clock, int year, int month, int day, int days);

/// The warning lines of a report: a station farther than kTideNearKm, or without a datum.
std::vector<std::string> tideWarnings(const TideReport& report);

/// The report as a table.
std::string tideText(const exporter::ReportPlace& place, const TideReport& report,
                     const pc::ZoneClock& clock, HeightUnits units);
/// The report as JSON (heights in metres).
std::string tideJson(const exporter::ReportPlace& place, const TideReport& report,
                     const pc::ZoneClock& clock);

/// "2026-06-21T03:12:00-07:00": an instant on the clock, to the minute.
std::string isoLocalMinute(const pc::ZoneClock& clock, tides::UnixSeconds at);

}  // namespace app
