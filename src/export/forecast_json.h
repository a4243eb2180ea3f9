#pragma once
// The program's JSON documents: almanac, periods, month and chart share one schema (its
// "version" below, described in the README), built from the same pieces.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "astro/day_events.h"
#include "model/activity_curve.h"
#include "model/species.h"
#include "export/json_writer.h"
#include "forecast/month.h"
#include "forecast/periods.h"
#include "model/activity_curve.h"
#include "model/species.h"
#include "pc/zone_clock.h"

namespace exporter {

/// Raised whenever a field changes meaning or goes away; new fields keep the number.
inline constexpr int kJsonVersion = 2;

/// The place a document is for, as the commands were given it.
/// What is known of a place beyond its name and coordinates: for a place of the world
/// gazetteer its region, country, population and IANA zone; for a point whose zone came from
/// the gazetteer only the zone; nothing for a place of the Illinois table.
struct PlaceFacts {
  bool world = false;
  std::string region;   // "Missouri"; may be empty
  std::string country;  // "United States"
  std::uint32_t population = 0;
  std::string timeZone;  // "America/Chicago"; may be empty

  bool operator==(const PlaceFacts&) const = default;
};

struct ReportPlace {
  std::string name;
  int latitude = 0;   // degrees * 100 + minutes, north positive
  int longitude = 0;  // degrees * 100 + minutes, west positive
  int zone = 0;       // hours local standard time lags UTC
  /// Minutes local standard time lags UTC, for a zone of hours and minutes (-330 for India);
  /// kWholeHours when zone says it all.
  int zoneMinutes = kWholeHours;
  static constexpr int kWholeHours = -100000;

  /// Minutes local standard time lags UTC.
  int minutesWest() const { return zoneMinutes == kWholeHours ? zone * 60 : zoneMinutes; }
  std::string timeZone;   // the IANA name of the clock, "" when only a fixed offset is known
  PlaceFacts facts = {};  // a world place's region, country, population and zone
};

/// YYYY-MM-DD of the day `offset` days after the given one; month0 0..11.
std::string isoDate(int year, int month0, int day, int offset = 0);

/// "version", "kind" and "place" (with "timeZone", null for ""): the head every document
/// starts with.
void writeHead(JsonWriter& w, std::string_view kind, const ReportPlace& place);
/// One day of the almanac: its date, the four events in clock hours and as the chart's clock
/// text, the moon's illumination and nearness.
void writeDayEvents(JsonWriter& w, const astro::DayEvents& d, const std::string& date);
/// "weekday", "rating", "moonRun" and "events" of a day.
void writeDayForecast(JsonWriter& w, const forecast::DayForecast& day);

/// One day of the solunar table: "date", "weekday", the moon ("moonPhase",
/// "moonIllumination", "moonProximity", "daysFromNewOrFull"), "moonAllDay" and "sunAllDay"
/// ("up", "down" or null), "rating" {score, word, phase, distance, sun}, "moonRun" and
/// "tides" where the day has them (writeDayTides), and "events" [{kind, event, at, startAt,
/// endAt (ISO local times with their offsets), centreClock, startClock, endClock,
/// startsDayBefore, endsDayAfter}].
void writeTableDay(JsonWriter& w, const pc::ZoneClock& clock, const forecast::RatedDay& day);

/// "tides" of a day: "notice" (not for navigation), "station" {id, name, lat, lon, distanceKm,
/// datum} and "extremes" [{type high/low, at (ISO local time to the minute), height (m)}].
void writeDayTides(JsonWriter& w, const pc::ZoneClock& clock, const forecast::DayTides& tides);

/// periods --json: the head and "day", the chosen day's table.
std::string periodsJson(const ReportPlace& place, const pc::ZoneClock& clock,
                        const forecast::RatedDay& day);
/// month --json: "year", "month" and "days", one table a day with "best".
std::string monthJson(const ReportPlace& place, const pc::ZoneClock& clock, int year, int month0,
                      const std::vector<forecast::MonthDay>& month);

/// What a drawn chart holds.
struct ChartFacts {
  model::ChartDays days{};
  model::ActivityCurve curve{};
  int curveHeight = 0;
  int seasonDay = 0;
  std::array<model::SpeciesRank, model::kSpeciesCount> species{};
  forecast::DayForecast forecast;  // the model's peaks, with the day's rating of its table
  int curvePeak = 0;               // the curve's highest point in the day, 0..100 of "Best"
};
/// chart --json: the four days, the season day, the ranking, the 640 samples as drawn, the
/// curve's peak in the chosen day, the model's events of that day and the day's rating.
std::string chartJson(const ReportPlace& place, int year, int month0, int day,
                      std::string_view adapter, const ChartFacts& chart);

}  // namespace exporter
