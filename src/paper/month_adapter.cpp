/*
 * Builds the plain texts and numbers of a calendar page, so that drawing needs neither the
 * forecast nor the model. The caller makes a PagePlace with pagePlace and hands it to monthPage,
 * which adds the month's daylight saving text, then walks the days, formatting each table event on
 * the place's clock and asking the caller's function for that day's model run. activityOfDay
 * reduces the run to samples. Scaling the curves comes last, because it needs the highest sample
 * of the whole month.
 */
#include "paper/month_adapter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "forecast/periods.h"

namespace paper {

namespace {

// The packed angle is degrees times 100 plus minutes: 3956 splits into 39 and 56 and gives 39°56′
// with the positive letter. The sign picks the letter alone, and zero counts as positive.
std::string angleText(int packed, char positive, char negative) {
  const int a = std::abs(packed);
  char text[32];
  std::snprintf(text, sizeof text, "%d\u00b0%02d\u2032 %c", a / 100, a % 100,
                packed >= 0 ? positive : negative);
  return text;
}

// "UTC+10", "UTC−5", "UTC+5:30": an offset of minutes east of UTC.
std::string offsetText(int minutesEast) {
  // Splitting the absolute value keeps the minutes from coming out negative: 330 gives 5 and 30,
  // so UTC+5:30, and -300 gives 5 and 0, so UTC−5.
  const int size = std::abs(minutesEast);
  char text[32];
  if (size % 60 == 0)
    std::snprintf(text, sizeof text, "UTC%s%d", minutesEast < 0 ? "\u2212" : "+", size / 60);
  else
    std::snprintf(text, sizeof text, "UTC%s%d:%02d", minutesEast < 0 ? "\u2212" : "+", size / 60,
                  size % 60);
  return text;
}

std::string zoneText(int minutesWest, const std::string& zoneName) {
  const std::string offset = offsetText(-minutesWest);
  if (zoneName.empty()) return "times in standard time " + offset;
  return "times on the clock of " + zoneName + ", standard time " + offset;
}

constexpr const char* kMonthNames[12] = {"January",   "February", "March",    "April",
                                         "May",       "June",     "July",     "August",
                                         "September", "October",  "November", "December"};

// What the clock's daylight saving time does in the month, judged at each day's middle:
// "; daylight saving time UTC−5 all month" (or "from 14 March", "until 7 November"), or
// nothing when the month keeps standard time.
std::string daylightSavingText(const pc::ZoneClock& clock, int month0,
                               const std::vector<forecast::MonthDay>& month) {
  int first = 0, last = 0, offset = 0;
  for (const forecast::MonthDay& m : month) {
    const forecast::SolunarDay& t = m.day.table;
    // Half of the day's real length is added, so a day of 23 or 25 hours is still judged at its
    // middle. A day whose clock changes in the early hours counts as already changed.
    const pc::CivilTime c = clock.civil(t.dayStart + (t.dayEnd - t.dayStart) / 2);
    if (!c.daylightSaving) continue;
    if (first == 0) first = t.day;
    last = t.day;
    offset = c.offsetSeconds / 60;
  }
  if (first == 0) return "";
  std::string text = "; daylight saving time " + offsetText(offset);
  const std::string name = kMonthNames[month0 % 12];
  // A start after the 1st is tested first. Otherwise the saving time ran from the 1st: if the last
  // such day is 6 in a month of 30 days, the text names the 7th, the first day back on standard
  // time.
  if (first > 1) return text + " from " + std::to_string(first) + " " + name;
  if (last < int(month.size())) return text + " until " + std::to_string(last + 1) + " " + name;
  return text + " all month";
}

}  // namespace

std::string tideNote(const forecast::DayTides& tides) {
  char distance[32];
  std::snprintf(distance, sizeof distance, "%.1f km", tides.distanceKm);
  return "H high water, L low water at " + tides.stationName + " (" + tides.stationId + ", " +
         distance + " away), heights above " +
         (tides.datum.empty() ? std::string("mean sea level") : tides.datum) + ". " +
         forecast::kNotForNavigation;
}

PagePlace pagePlace(const exporter::ReportPlace& place, const std::string& attribution) {
  PagePlace p;
  p.name = place.name;
  // Positive longitudes are west here, so 'W' is passed as the positive letter.
  p.coordinates = angleText(place.latitude, 'N', 'S') + "  " + angleText(place.longitude, 'W', 'E');
  p.zone = zoneText(place.minutesWest(), place.timeZone);
  p.southern = place.latitude < 0;
  p.attribution = attribution;
  return p;
}

ActivitySamples activityOfDay(const model::ModelRun& run) {
  const forecast::DayForecast day = forecast::forecastDay(run);
  ActivitySamples samples;
  // The end column is included, so the last sample is the day's 24:00 where the curve reaches that
  // far. An empty curve makes end -1, which the next check turns into an empty result; the same
  // check keeps a zero height out of the division.
  const int first = std::max(day.firstColumn, 0);
  const int end = std::min(day.endColumn, int(run.curve.size()) - 1);
  if (end <= first || run.curveHeight <= 0) return samples;
  const auto sample = [&](int x) {
    return std::clamp(run.curve[static_cast<std::size_t>(x)] / float(run.curveHeight), 0.0f, 1.0f);
  };
  // Four columns (24 minutes) a sample is finer than a cell shows.
  for (int x = first; x <= end; x += 4) samples.push_back(sample(x));
  // A width that is no multiple of four would stop short of the end: 0 to 242 samples up to 240,
  // and this adds 242.
  if ((end - first) % 4 != 0) samples.push_back(sample(end));
  return samples;
}

MonthPage monthPage(const PagePlace& place, const pc::ZoneClock& clock, int year, int month0,
                    const std::vector<forecast::MonthDay>& month, const ModelRunOfDay& runOfDay) {
  MonthPage page;
  page.place = place;
  page.place.zone += daylightSavingText(clock, month0, month);
  page.year = year;
  page.month0 = month0;
  page.ratingScale = "rating 0\u2013100:";
  // Steps from 0 show no number and the last has no comma: A from 0 and B from 40 give "A, B 40".
  for (const forecast::RatingStep& step : forecast::kRatingSteps)
    page.ratingScale += " " + std::string(step.word) +
                        (step.from > 0 ? " " + std::to_string(step.from) : "") +
                        (step.word == forecast::kRatingSteps.back().word ? "" : ",");
  for (const forecast::MonthDay& m : month) {
    const forecast::SolunarDay& table = m.day.table;
    CalendarDay d;
    d.dayOfMonth = table.day;
    d.weekday = table.weekday;
    d.score = m.day.rating.score;
    d.ratingWord = m.day.rating.word;
    for (const forecast::TableEvent& e : table.events) {
      const std::string at = forecast::clockText(clock, e.at, table.dayStart, table.dayEnd);
      if (e.kind == forecast::PeriodKind::Major) d.majors.push_back(at);
      if (e.kind == forecast::PeriodKind::Minor) d.minors.push_back(at);
      if (e.event == forecast::SkyEvent::Sunrise) d.sunrises.push_back(at);
      if (e.event == forecast::SkyEvent::Sunset) d.sunsets.push_back(at);
    }
    if (table.sunAllDay)
      d.sunAllDay = *table.sunAllDay == forecast::AllDay::Up ? "up all day" : "down all day";
    d.moonPhase = forecast::moonPhaseOf(table);
    d.illumination = table.moonIllumination;
    d.waxing = table.moonGrowing;
    d.activity = activityOfDay(runOfDay(table.day));
    d.best = m.best;
    if (m.day.tides) {
      for (const forecast::TideWater& w : m.day.tides->waters)
        d.tides.push_back({w.high, forecast::clockText(clock, w.at, table.dayStart, table.dayEnd),
                           forecast::tideHeightText(w.height, m.day.tides->feet)});
      // The first day with tides supplies the note for the whole page; without any, it stays
      // empty.
      if (page.tideNote.empty()) page.tideNote = tideNote(*m.day.tides);
    }
    page.days.push_back(std::move(d));
  }
  float top = 0;
  for (const CalendarDay& d : page.days)
    for (float v : d.activity) top = std::max(top, v);
  // Dividing by the month's top keeps days comparable: with a top of 0.8, a sample of 0.4 becomes
  // 0.5. A flat zero month is left alone, which avoids dividing by zero.
  if (top > 0)
    for (CalendarDay& d : page.days)
      for (float& v : d.activity) v /= top;
  return page;
}

}  // namespace paper
