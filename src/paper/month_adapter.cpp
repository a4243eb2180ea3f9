#include "paper/month_adapter.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace paper {

namespace {

std::string angleText(int packed, char positive, char negative) {
  const int a = std::abs(packed);
  char text[32];
  std::snprintf(text, sizeof text, "%d\u00b0%02d\u2032 %c", a / 100, a % 100,
                packed >= 0 ? positive : negative);
  return text;
}

std::string zoneText(int zone, const std::string& zoneName) {
  // The reports' zone is the hours standard time lags UTC.
  char text[64];
  std::snprintf(text, sizeof text, "UTC%s%d", zone > 0 ? "\u2212" : "+", std::abs(zone));
  std::string out = std::string("standard time ") + text;
  if (!zoneName.empty()) out = "times on the clock of " + zoneName + ", " + out;
  return out;
}

// A body that neither rises nor sets that day has no clock text.
bool allDay(double rise, double set) {
  return (rise >= 24 && set <= 0) || (rise <= 0 && set >= 24);
}

}  // namespace

PagePlace pagePlace(const exporter::ReportPlace& place, const std::string& zoneName,
                    const std::string& attribution) {
  PagePlace p;
  p.name = place.name;
  p.coordinates = angleText(place.latitude, 'N', 'S') + "  " + angleText(place.longitude, 'W', 'E');
  p.zone = zoneText(place.zone, zoneName);
  p.southern = place.latitude < 0;
  p.attribution = attribution;
  return p;
}

ActivitySamples activityOfDay(const model::ModelRun& run, const forecast::DayForecast& day) {
  ActivitySamples samples;
  const int first = std::max(day.firstColumn, 0);
  const int end = std::min(day.endColumn, int(run.curve.size()) - 1);
  if (end <= first || run.curveHeight <= 0) return samples;
  // Four columns (24 minutes) a sample is finer than a cell shows.
  for (int x = first; x <= end; x += 4)
    samples.push_back(
        std::clamp(run.curve[static_cast<std::size_t>(x)] / float(run.curveHeight), 0.0f, 1.0f));
  if ((end - first) % 4 != 0)
    samples.push_back(
        std::clamp(run.curve[static_cast<std::size_t>(end)] / float(run.curveHeight), 0.0f, 1.0f));
  return samples;
}

MonthPage monthPage(const PagePlace& place, int year, int month0,
                    const std::vector<forecast::MonthDay>& month,
                    const forecast::ChartInputsOfDay& inputs) {
  MonthPage page;
  page.place = place;
  page.year = year;
  page.month0 = month0;
  for (const forecast::MonthDay& m : month) {
    CalendarDay d;
    d.dayOfMonth = m.dayOfMonth;
    d.weekday = m.forecast.weekday;
    d.score = m.forecast.rating.score;
    d.ratingWord = m.forecast.rating.word;
    for (const forecast::SolunarEvent& e : m.forecast.events) {
      const std::string at = forecast::hoursText(forecast::clockHours(m.forecast, e.centre));
      if (e.kind == forecast::PeriodKind::Major) d.majors.push_back(at);
      if (e.kind == forecast::PeriodKind::Minor) d.minors.push_back(at);
    }
    const astro::DayEvents& today = m.days[1];
    if (!allDay(today.sunrise, today.sunset)) {
      d.sunrise = forecast::hoursText(today.sunrise);
      d.sunset = forecast::hoursText(today.sunset);
    }
    d.moonPhase = m.phase;
    d.illumination = today.moonIllumination;
    d.waxing = m.days[2].moonIllumination > m.days[0].moonIllumination;
    const forecast::ForecastOfDay f = forecast::forecastOf(inputs(m.dayOfMonth));
    d.activity = activityOfDay(f.run, f.day);
    d.best = m.best;
    page.days.push_back(std::move(d));
  }
  float top = 0;
  for (const CalendarDay& d : page.days)
    for (float v : d.activity) top = std::max(top, v);
  if (top > 0)
    for (CalendarDay& d : page.days)
      for (float& v : d.activity) v /= top;
  return page;
}

}  // namespace paper
