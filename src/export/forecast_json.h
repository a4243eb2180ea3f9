#pragma once
// The program's JSON documents: almanac, periods, month and chart share one schema (its
// "version" below, described in the README), built from the same pieces.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "astro/day_events.h"
#include "export/json_writer.h"
#include "forecast/month.h"
#include "forecast/periods.h"
#include "model/activity_curve.h"
#include "model/species.h"

namespace exporter {

/// Raised whenever a field changes meaning or goes away; new fields keep the number.
inline constexpr int kJsonVersion = 1;

/// The place a document is for, as the commands were given it.
struct ReportPlace {
  std::string name;
  int latitude = 0;   // degrees * 100 + minutes, north positive
  int longitude = 0;  // degrees * 100 + minutes, west positive
  int zone = 0;       // hours local standard time lags UTC
};

/// YYYY-MM-DD of the day `offset` days after the given one; month0 0..11.
std::string isoDate(int year, int month0, int day, int offset = 0);

/// "version", "kind" and "place": the head every document starts with.
void writeHead(JsonWriter& w, std::string_view kind, const ReportPlace& place);
/// One day of the almanac: its date, the four events in clock hours and as the chart's clock
/// text, the moon's illumination and nearness.
void writeDayEvents(JsonWriter& w, const astro::DayEvents& d, const std::string& date);
/// "weekday", "rating", "moonRun" and "events" of a day.
void writeDayForecast(JsonWriter& w, const forecast::DayForecast& day);

/// periods --json: the chosen day's events and rating, with the almanac of the day.
std::string periodsJson(const ReportPlace& place, int year, int month0, int day,
                        const forecast::ForecastOfDay& f);
/// month --json: one entry a day.
std::string monthJson(const ReportPlace& place, int year, int month0,
                      const std::vector<forecast::MonthDay>& month);

/// What a drawn chart holds.
struct ChartFacts {
  model::ChartDays days{};
  model::ActivityCurve curve{};
  int curveHeight = 0;
  int seasonDay = 0;
  std::array<model::SpeciesRank, model::kSpeciesCount> species{};
  forecast::DayForecast forecast;
};
/// chart --json: the four days, the season day, the ranking, the 640 samples as drawn, the
/// chosen day's events and rating.
std::string chartJson(const ReportPlace& place, int year, int month0, int day,
                      std::string_view adapter, const ChartFacts& chart);

}  // namespace exporter
