#include "export/forecast_text.h"

#include <cstdio>
#include <cstdlib>

#include "forecast/moon_phase.h"

namespace exporter {

namespace {

const char* const kMonthNames[12] = {"January",   "February", "March",    "April",
                                     "May",       "June",     "July",     "August",
                                     "September", "October",  "November", "December"};
const char* const kWeekdays[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

std::string describeAngle(int packed, char positive, char negative) {
  char text[48];
  const int a = std::abs(packed);
  std::snprintf(text, sizeof text, "%d deg %02d min %c", a / 100, a % 100,
                packed < 0 ? negative : positive);
  return text;
}

std::string monthName(int month0) {
  return kMonthNames[static_cast<std::size_t>(month0 < 0 || month0 > 11 ? 0 : month0)];
}

int shownPercent(float illumination) {
  return static_cast<int>(illumination);  // truncated, as the chart's moon text shows it
}

}  // namespace

std::string describePlace(const ReportPlace& place) {
  return describeAngle(place.latitude, 'N', 'S') + ", " + describeAngle(place.longitude, 'W', 'E') +
         ", zone " + std::to_string(place.zone);
}

std::string namedPlace(const ReportPlace& place) {
  return place.name.empty() ? describePlace(place) : place.name + " (" + describePlace(place) + ")";
}

std::string periodsText(const ReportPlace& place, int year, int month0, int day,
                        const forecast::ForecastOfDay& f) {
  const forecast::DayForecast& d = f.day;
  char line[256];
  std::string out = "Solunar periods for " + namedPlace(place) + "\n";
  std::snprintf(line, sizeof line, "%s, %s %d, %d: day rating %d of 100 (%s)\n",
                kWeekdays[d.weekday % 7], monthName(month0).c_str(), day, year, d.rating.score,
                std::string(d.rating.word).c_str());
  out += line;
  std::snprintf(line, sizeof line, "Moon: %s, %d%% illuminated\n\n",
                std::string(forecast::chosenDayPhase(f.inputs.days)).c_str(),
                shownPercent(f.inputs.days[1].moonIllumination));
  out += line;
  out += "kind   event      centre  start   end      height\n";
  bool clipped = false;
  for (const forecast::SolunarEvent& e : d.events) {
    const std::string centre = forecast::hoursText(forecast::clockHours(d, e.centre));
    std::string start, end;
    if (e.kind != forecast::PeriodKind::Sun) {
      start = (e.clippedStart ? "<" : " ") + forecast::hoursText(forecast::clockHours(d, e.start));
      end = forecast::hoursText(forecast::clockHours(d, e.end)) + (e.clippedEnd ? ">" : " ");
    }
    std::snprintf(line, sizeof line, "%-6s %-10s %-5s  %-6s  %-6s  %6.1f\n",
                  std::string(forecast::kindName(e.kind)).c_str(),
                  std::string(forecast::eventName(e.event)).c_str(), centre.c_str(), start.c_str(),
                  end.c_str(), static_cast<double>(e.height));
    out += line;
    clipped = clipped || e.clippedStart || e.clippedEnd;
  }
  if (!d.moonRun)
    out += "No moon run: the moon neither rises, sets nor passes overhead this day.\n";
  if (clipped) out += "< > the period goes on beyond the day's midnight.\n";
  return out;
}

std::string monthText(const ReportPlace& place, int year, int month0,
                      const std::vector<forecast::MonthDay>& month) {
  std::string out =
      namedPlace(place) + ": " + monthName(month0) + " " + std::to_string(year) + "\n";
  out += "   date       rating      moon              illum  sunrise  sunset  major periods\n";
  char line[256];
  for (const forecast::MonthDay& m : month) {
    std::string majors;
    for (const forecast::SolunarEvent& e : m.forecast.events) {
      if (e.kind != forecast::PeriodKind::Major) continue;
      if (!majors.empty()) majors += ' ';
      majors += forecast::hoursText(forecast::clockHours(m.forecast, e.centre));
    }
    if (majors.empty()) majors = "-";
    std::snprintf(line, sizeof line, "%c  %s %02d-%02d  %3d %-4s   %-16s  %3d%%   %s    %s   %s\n",
                  m.best ? '*' : ' ', kWeekdays[m.forecast.weekday % 7], month0 + 1, m.dayOfMonth,
                  m.forecast.rating.score, std::string(m.forecast.rating.word).c_str(),
                  std::string(m.phase).c_str(), shownPercent(m.days[1].moonIllumination),
                  forecast::hoursText(m.days[1].sunrise).c_str(),
                  forecast::hoursText(m.days[1].sunset).c_str(), majors.c_str());
    out += line;
  }
  out += "* the month's best days (its three highest ratings)\n";
  return out;
}

}  // namespace exporter
