/*
 * Finds and prints tides in two ways. For the forecast commands, addDayTides() and addMonthTides()
 * attach the waters of a nearby station to days already computed. For a report on one station,
 * tideReport() gathers waters and hourly heights into a TideReport, which tideText() or tideJson()
 * then renders with the same clock; both take their warnings from tideWarnings(). Instants stay in
 * UTC seconds until they are printed, and units are chosen only for display.
 */
#include "app/tide_report.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "export/forecast_text.h"
#include "export/json_writer.h"
#include "forecast/solunar_table.h"

namespace app {

namespace {

// The arguments go through C varargs, so a std::string must be passed as c_str(). Text beyond 511
// characters is cut off.
std::string format(const char* pattern, auto... values) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, pattern, values...);
  return buffer;
}

std::string localDate(const pc::CivilTime& c) {
  return format("%04d-%02d-%02d", c.year, c.month, c.day);
}

std::string heightText(double metres, HeightUnits units) {
  return forecast::tideHeightText(metres, units == HeightUnits::Imperial, 6);
}

std::string datumText(const tides::StationRow& s) {
  return s.hasDatum() ? std::string(s.datum) : std::string("mean sea level");
}

}  // namespace

HeightUnits localeHeightUnits() {
  for (const char* name : {"LC_ALL", "LC_MEASUREMENT", "LANG"}) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset. The first one with a value decides alone: LC_ALL=C with
    // LANG=en_US.UTF-8 gives metric.
    if (!value || !*value) continue;
    return std::string_view(value).find("_US") != std::string_view::npos ? HeightUnits::Imperial
                                                                         : HeightUnits::Metric;
  }
  return HeightUnits::Metric;
}

OptionSpec noTidesOption() {
  return flagOption("--no-tides", "leave out the tides of a place near a tide station");
}

void addDayTides(forecast::RatedDay& day, const places::Place& place, const OptionValues& values) {
  if (values.has("--no-tides")) return;
  // Packed longitudes count west as positive, while the search takes east as positive, hence the
  // minus sign. The day's table must already be filled, since its start and end bound the search.
  day.tides = forecast::dayTidesNear(forecast::decimalDegrees(place.latitude),
                                     -forecast::decimalDegrees(place.longitude), day.table.dayStart,
                                     day.table.dayEnd);
  if (day.tides) day.tides->feet = localeHeightUnits() == HeightUnits::Imperial;
}

void addMonthTides(std::vector<forecast::MonthDay>& month, const places::Place& place,
                   const OptionValues& values) {
  if (values.has("--no-tides") || month.empty()) return;
  // The span runs from the first element's start to the last one's end, so the days must be in
  // date order.
  const std::optional<forecast::DayTides> all = forecast::dayTidesNear(
      forecast::decimalDegrees(place.latitude), -forecast::decimalDegrees(place.longitude),
      month.front().day.table.dayStart, month.back().day.table.dayEnd);
  if (!all) return;
  for (forecast::MonthDay& m : month) {
    // Each day starts from a copy of the whole month's result, which keeps everything besides the
    // waters, and then drops the waters of other days.
    forecast::DayTides day = *all;
    std::erase_if(day.waters, [&](const forecast::TideWater& w) {
      // The end is exclusive: a water exactly at midnight belongs to the day that begins then, not
      // also to the one before.
      return w.at < m.day.table.dayStart || w.at >= m.day.table.dayEnd;
    });
    day.feet = localeHeightUnits() == HeightUnits::Imperial;
    m.day.tides = std::move(day);
  }
}

HeightUnits heightUnits(const OptionValues& values) {
  if (!values.has("--units")) return localeHeightUnits();
  return values.at("--units").text == "imperial" ? HeightUnits::Imperial : HeightUnits::Metric;
}

std::string isoLocalMinute(const pc::ZoneClock& clock, tides::UnixSeconds at) {
  // To the nearest minute, the precision the waters are shown to.
  return forecast::isoLocalTime(clock, static_cast<std::time_t>((at + 30) / 60 * 60));
}

TideReport tideReport(const tides::StationRow& station, double distanceKm,
                      const pc::ZoneClock& clock, int year, int month, int day, int days) {
  // The report keeps a pointer to the station, so the station must outlive it.
  TideReport report{&station, distanceKm, {}, {}};
  const tides::UnixSeconds from = clock.dayStart(year, month, day);
  const pc::CivilTime first = clock.civil(static_cast<std::time_t>(from));
  // The day may run past the month's end, as 28 June plus 7 days gives day 35, and instantOf() has
  // to carry it over. Taking the end from the clock instead of adding 86,400 seconds a day keeps
  // the span to whole local days across a clock change.
  const tides::UnixSeconds to = clock.instantOf(first.year, first.month, first.day + days);
  report.extremes = tides::stationWaters(station, from, to);
  // Rounds up so that a part hour still gets its sample: 23 hours give 23, 24.5 hours give 25. The
  // end itself is not sampled.
  const int hours = static_cast<int>((to - from + 3599) / 3600);
  const std::vector<double> heights = tides::stationHeights(station, from, hours, 3600);
  for (int i = 0; i < hours; ++i)
    report.hourly.emplace_back(from + 3600 * i, heights[static_cast<std::size_t>(i)]);
  return report;
}

std::vector<std::string> tideWarnings(const TideReport& report) {
  std::vector<std::string> lines;
  // Strictly greater, so a station at exactly kTideNearKm brings no warning.
  if (report.distanceKm > kTideNearKm)
    lines.push_back(
        format("Warning: the tide station is %.0f km from the place; its tides may "
               "differ from the place's.",
               report.distanceKm));
  if (!report.station->hasDatum())
    lines.push_back("Warning: the station gives no chart datum; heights are about mean sea level.");
  return lines;
}

std::string tideText(const exporter::ReportPlace& place, const TideReport& report,
                     const pc::ZoneClock& clock, HeightUnits units) {
  const tides::StationRow& s = *report.station;
  std::string out;
  // A point without a name is named by its coordinates, as the other reports name it.
  out += "Tides for " + (place.name.empty() ? exporter::describePlace(place) : place.name) + "\n";
  out += format("Station: %s (%s), %.1f km away; heights above %s\n", s.name, s.id,
                report.distanceKm, datumText(s).c_str());
  // A subordinate station has no prediction of its own; the line names the station whose waters
  // are shifted to make it.
  if (s.subordinate()) {
    const tides::StationRow& from = tides::predictedFrom(s);
    out +=
        format("Waters: those of %s (%s) moved by this station's offsets.\n", from.name, from.id);
  }
  for (const std::string& line : tideWarnings(report)) out += line + "\n";
  out += std::string(kNotForNavigation) + "\n\nHigh and low water\n";
  for (const tides::Extreme& e : report.extremes) {
    // Rounded as in isoLocalMinute(), so table and JSON show the same minute. Rounding comes
    // before the split into date and time, so 23:59:40 prints as 00:00 under the next date.
    const pc::CivilTime c = clock.civil(static_cast<std::time_t>((e.at + 30) / 60 * 60));
    out += format("  %s  %02d:%02d  %-4s %s\n", localDate(c).c_str(), c.hour, c.minute,
                  e.high ? "high" : "low", heightText(e.height, units).c_str());
  }
  out += "\nHourly height\n";
  std::string day;
  for (const auto& [at, height] : report.hourly) {
    const pc::CivilTime c = clock.civil(static_cast<std::time_t>(at));
    const std::string date = localDate(c);
    // The date appears only on the first row of each day; the ten spaces match the width of
    // YYYY-MM-DD. Rows are elapsed hours, so a clock change shows as a skipped or repeated label.
    out += format("  %s  %02d:%02d  %s\n", date == day ? "          " : date.c_str(), c.hour,
                  c.minute, heightText(height, units).c_str());
    day = date;
  }
  return out;
}

// Writes the report in the order the keys appear, each key directly followed by its value and each
// begin matched by its end. Heights stay in metres whatever the locale, so no units are passed in.
std::string tideJson(const exporter::ReportPlace& place, const TideReport& report,
                     const pc::ZoneClock& clock) {
  const tides::StationRow& s = *report.station;
  exporter::JsonWriter w;
  w.beginObject();
  exporter::writeHead(w, "tides", place);
  w.key("notice");
  w.value(kNotForNavigation);
  w.key("station");
  w.beginObject();
  w.key("id");
  w.value(s.id);
  w.key("name");
  w.value(s.name);
  w.key("lat");
  w.fixed(s.latitude(), 5);
  w.key("lon");
  w.fixed(s.longitude(), 5);
  w.key("distanceKm");
  w.fixed(report.distanceKm, 1);
  w.key("datum");
  if (s.hasDatum())
    w.value(s.datum);
  else
    w.value("MSL");
  w.key("source");
  w.value(tides::sourceName(s.source));
  w.key("reference");
  // Null tells a reader that the station is predicted from its own data.
  if (s.subordinate())
    w.value(tides::predictedFrom(s).id);
  else
    w.null();
  w.endObject();
  w.key("warnings");
  w.beginArray();
  // The array is written even without warnings, so the key is always present.
  for (const std::string& line : tideWarnings(report)) w.value(line);
  w.endArray();
  w.key("extremes");
  w.beginArray();
  for (const tides::Extreme& e : report.extremes) {
    w.beginObject();
    w.key("type");
    w.value(e.high ? "high" : "low");
    w.key("at");
    w.value(isoLocalMinute(clock, e.at));
    w.key("height");
    w.fixed(e.height, 3);
    w.endObject();
  }
  w.endArray();
  w.key("hourly");
  w.beginArray();
  for (const auto& [at, height] : report.hourly) {
    w.beginObject();
    w.key("at");
    w.value(isoLocalMinute(clock, at));
    w.key("height");
    w.fixed(height, 3);
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.finish();
}

}  // namespace app
