/*
 * Builds the JSON documents for periods, month and chart by streaming keys and values into a
 * JsonWriter. Each document function opens the root object, lets writeHead put the shared head
 * first, adds its own fields and returns the finished text. The write functions for a head or a
 * day put their fields into whatever object the caller has open, and neither open nor close it, so
 * a caller can add fields beside theirs. Order matters throughout: a key comes directly before its
 * value, and each begin needs its end.
 */
#include "export/forecast_json.h"

#include <algorithm>
#include <cstdio>

#include "astro/clock_text.h"
#include "astro/day_numbers.h"
#include "forecast/moon_phase.h"
#include "forecast/solunar_rating.h"

namespace exporter {

namespace {

// Indexed by weekday with 0 for Sunday; the callers reduce the index modulo 7 to stay inside the
// table.
const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Drops the padding in front of the clock text. The text must hold something other than spaces, or
// substr throws on npos.
std::string trimmedClock(double hours) {
  std::string s = astro::formatClockTime(hours);
  return s.substr(s.find_first_not_of(' '));
}

// Writes one time twice, as a number with four decimals and as text: the name "start" gives the
// fields "start" and "startClock".
void hoursField(JsonWriter& w, const std::string& name, double hours) {
  w.key(name);
  w.fixed(hours, 4);
  w.key(name + "Clock");
  w.value(forecast::hoursText(hours));
}

}  // namespace

// Going through a day number lets the offset cross month and year ends: 2027, month0 11, day 31
// with offset 1 gives "2028-01-01".
std::string isoDate(int year, int month0, int day, int offset) {
  const double chosen = astro::dayNumberFromDate(static_cast<std::int16_t>(month0 + 1), day,
                                                 static_cast<std::int16_t>(year));
  const astro::CalendarDate d = astro::dateFromDayNumber(chosen + offset);
  char text[24];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.year, d.month, static_cast<int>(d.day));
  return text;
}

// The caller must have an object open. Only the nested "place" object is closed here, so the
// caller's own fields follow at the top level.
void writeHead(JsonWriter& w, std::string_view kind, const ReportPlace& place) {
  w.key("version");
  w.value(kJsonVersion);
  w.key("kind");
  w.value(kind);
  w.key("place");
  w.beginObject();
  w.key("name");
  w.value(place.name);
  w.key("latitude");
  w.value(place.latitude);
  w.key("longitude");
  w.value(place.longitude);
  w.key("zone");
  w.value(place.zone);
  const PlaceFacts& f = place.facts;
  // For a place outside the gazetteer these three keys are left out, not written as null, so a
  // reader has to test for them.
  if (f.world) {
    w.key("region");
    w.value(f.region);
    w.key("country");
    w.value(f.country);
    w.key("population");
    // Capped at the largest int before the cast: a count of 3000000000 is written as 2147483647
    // and not as a negative number.
    w.value(static_cast<int>(std::min<std::uint32_t>(f.population, 2147483647u)));
  }
  // The clock's zone, else the place's own from the gazetteer; null when only a whole-hour
  // zone is known.
  const std::string& zoneName = !place.timeZone.empty() ? place.timeZone : f.timeZone;
  w.key("timeZone");
  if (zoneName.empty()) {
    w.null();
  } else {
    w.value(zoneName);
  }
  w.endObject();
}

void writeDayEvents(JsonWriter& w, const astro::DayEvents& d, const std::string& date) {
  w.key("date");
  w.value(date);
  // Each event gives two fields, such as "sunrise" in hours and "sunriseClock" as text.
  const auto event = [&w](const char* name, double hours) {
    w.key(name);
    w.fixed(hours, 4);
    w.key(std::string(name) + "Clock");
    w.value(trimmedClock(hours));
  };
  event("sunrise", d.sunrise);
  event("sunset", d.sunset);
  event("moonrise", d.moonrise);
  event("moonset", d.moonset);
  w.key("moonIllumination");
  w.fixed(d.moonIllumination, 2);
  w.key("moonProximity");
  w.fixed(d.moonProximity, 3);
}

// Describes a day from the chart's model, with times as clock hours; writeTableDay does the same
// for the solunar table, with ISO times. Both use the keys "weekday", "rating", "moonRun" and
// "events", but the event fields differ.
void writeDayForecast(JsonWriter& w, const forecast::DayForecast& day) {
  w.key("weekday");
  w.value(kWeekdays[day.weekday % 7]);
  w.key("rating");
  w.beginObject();
  w.key("score");
  w.value(day.rating.score);
  w.key("word");
  w.value(day.rating.word);
  w.endObject();
  w.key("moonRun");
  w.value(day.moonRun);
  w.key("events");
  w.beginArray();
  for (const forecast::SolunarEvent& e : day.events) {
    w.beginObject();
    w.key("kind");
    w.value(forecast::kindName(e.kind));
    w.key("event");
    w.value(forecast::eventName(e.event));
    w.key("column");
    w.value(e.column);
    // clockHours converts the event's own time first, so the number and the clock text come from
    // the same value.
    hoursField(w, "centre", forecast::clockHours(day, e.centre));
    hoursField(w, "start", forecast::clockHours(day, e.start));
    hoursField(w, "end", forecast::clockHours(day, e.end));
    w.key("clippedStart");
    w.value(e.clippedStart);
    w.key("clippedEnd");
    w.value(e.clippedEnd);
    w.key("height");
    w.exact(e.height);
    w.endObject();
  }
  w.endArray();
}

namespace {

// The key is written either way, with null when there is no all-day state, so readers can rely on
// finding it.
void allDayField(JsonWriter& w, std::string_view name, const std::optional<forecast::AllDay>& a) {
  w.key(name);
  if (a) {
    w.value(forecast::allDayName(*a));
  } else {
    w.null();
  }
}

}  // namespace

void writeTableDay(JsonWriter& w, const pc::ZoneClock& clock, const forecast::RatedDay& rated) {
  const forecast::SolunarDay& d = rated.table;
  w.key("date");
  // The table's month counts from 1 while isoDate wants it from 0.
  w.value(isoDate(d.year, d.month - 1, d.day));
  w.key("weekday");
  w.value(kWeekdays[d.weekday % 7]);
  w.key("moonPhase");
  w.value(forecast::moonPhaseOf(d));
  w.key("moonIllumination");
  w.fixed(d.moonIllumination, 2);
  w.key("moonProximity");
  // The same value appears again below as the rating's "distance".
  w.fixed(forecast::ratingParts(d).distance, 3);
  w.key("daysFromNewOrFull");
  w.fixed(d.daysFromNewOrFull, 2);
  allDayField(w, "moonAllDay", d.moonAllDay);
  allDayField(w, "sunAllDay", d.sunAllDay);
  const forecast::RatingParts parts = forecast::ratingParts(d);
  w.key("rating");
  w.beginObject();
  w.key("score");
  w.value(rated.rating.score);
  w.key("word");
  w.value(rated.rating.word);
  w.key("phase");
  w.fixed(parts.phase, 3);
  w.key("distance");
  w.fixed(parts.distance, 3);
  w.key("sun");
  w.fixed(parts.sun, 3);
  w.endObject();
  // True as soon as one event is not a sun event; a day with only sunrise and sunset, or with no
  // events, gives false.
  bool moonRun = false;
  for (const forecast::TableEvent& e : d.events)
    moonRun = moonRun || e.kind != forecast::PeriodKind::Sun;
  w.key("moonRun");
  w.value(moonRun);
  w.key("events");
  w.beginArray();
  for (const forecast::TableEvent& e : d.events) {
    w.beginObject();
    w.key("kind");
    w.value(forecast::kindName(e.kind));
    w.key("event");
    w.value(forecast::eventName(e.event));
    w.key("at");
    w.value(forecast::isoLocalTime(clock, e.at));
    w.key("startAt");
    w.value(forecast::isoLocalTime(clock, e.start));
    w.key("endAt");
    w.value(forecast::isoLocalTime(clock, e.end));
    w.key("centreClock");
    w.value(forecast::clockText(clock, e.at, d.dayStart, d.dayEnd));
    w.key("startClock");
    w.value(forecast::clockText(clock, e.start, d.dayStart, d.dayEnd));
    w.key("endClock");
    w.value(forecast::clockText(clock, e.end, d.dayStart, d.dayEnd));
    w.key("startsDayBefore");
    w.value(e.startsDayBefore);
    w.key("endsDayAfter");
    w.value(e.endsDayAfter);
    w.endObject();
  }
  w.endArray();
}

std::string periodsJson(const ReportPlace& place, const pc::ZoneClock& clock,
                        const forecast::RatedDay& day) {
  JsonWriter w;
  w.beginObject();
  writeHead(w, "periods", place);
  w.key("day");
  w.beginObject();
  writeTableDay(w, clock, day);
  w.endObject();
  w.endObject();
  return w.finish();
}

std::string monthJson(const ReportPlace& place, const pc::ZoneClock& clock, int year, int month0,
                      const std::vector<forecast::MonthDay>& month) {
  JsonWriter w;
  w.beginObject();
  writeHead(w, "month", place);
  w.key("year");
  w.value(year);
  w.key("month");
  // Written counting from 1: month0 5 becomes 6 for June.
  w.value(month0 + 1);
  w.key("days");
  w.beginArray();
  for (const forecast::MonthDay& m : month) {
    w.beginObject();
    writeTableDay(w, clock, m.day);
    // Goes into the object writeTableDay has just filled, so it must come before endObject.
    w.key("best");
    w.value(m.best);
    w.endObject();
  }
  w.endArray();
  w.endObject();
  return w.finish();
}

std::string chartJson(const ReportPlace& place, int year, int month0, int day,
                      std::string_view adapter, const ChartFacts& chart) {
  JsonWriter w;
  w.beginObject();
  writeHead(w, "chart", place);
  w.key("date");
  w.value(isoDate(year, month0, day));
  w.key("adapter");
  w.value(adapter);
  w.key("days");
  w.beginArray();
  // Index 0 is the day before the chosen one, hence k - 1: for 2027-06-21 the four dates are June
  // 20, 21, 22 and 23. chart.days has to be in the same order.
  for (int k = 0; k < 4; ++k) {
    w.beginObject();
    w.key("dayIndex");
    w.value(k);
    writeDayEvents(w, chart.days[static_cast<std::size_t>(k)], isoDate(year, month0, day, k - 1));
    w.endObject();
  }
  w.endArray();
  w.key("seasonDay");
  w.value(chart.seasonDay);
  w.key("species");
  w.beginArray();
  for (const model::SpeciesRank& s : chart.species) {
    w.beginObject();
    w.key("name");
    w.value(s.name);
    w.key("level");
    w.value(s.level);
    w.endObject();
  }
  w.endArray();
  w.key("curveHeight");
  w.value(chart.curveHeight);
  w.key("curve");
  w.beginArray();
  for (float sample : chart.curve) w.exact(sample);
  w.endArray();
  w.key("curvePeak");
  w.value(chart.curvePeak);
  // No object is opened for it, so the chosen day's weekday, rating and events become top-level
  // fields of the document.
  writeDayForecast(w, chart.forecast);
  w.endObject();
  return w.finish();
}

}  // namespace exporter
