#include "export/forecast_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "forecast/moon_phase.h"
#include "forecast/solunar_table.h"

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

}  // namespace

std::string zoneText(int minutesWest) {
  const int size = minutesWest < 0 ? -minutesWest : minutesWest;
  std::string text = std::to_string(minutesWest / 60);
  if (size % 60 == 0) return text;
  if (minutesWest < 0 && minutesWest > -60) text = "-0";
  const int minutes = size % 60;
  return text + (minutes < 10 ? ":0" : ":") + std::to_string(minutes);
}

std::string describePlace(const ReportPlace& place) {
  return describeAngle(place.latitude, 'N', 'S') + ", " + describeAngle(place.longitude, 'W', 'E') +
         ", zone " + zoneText(place.minutesWest());
}

namespace {

std::string allDayLine(std::string_view body, const std::optional<forecast::AllDay>& allDay) {
  if (!allDay) return "";
  return std::string(body) + " " + std::string(forecast::allDayName(*allDay)) + " all day.\n";
}

// The first event of the kind in the day, as the clock shows it, else "--:--".
std::string firstClock(const pc::ZoneClock& clock, const forecast::SolunarDay& d,
                       forecast::SkyEvent event) {
  for (const forecast::TableEvent& e : d.events)
    if (e.event == event) return forecast::clockText(clock, e.at, d.dayStart, d.dayEnd);
  return "--:--";
}

/// "Tides at Seattle (noaa/9447130, 0.5 km away), heights above MLLW." and the line that they
/// are not for navigation.
std::string tideStationLine(const forecast::DayTides& t) {
  char line[512];
  std::snprintf(line, sizeof line, "Tides at %s (%s, %.1f km away), heights above %s.\n%s\n",
                t.stationName.c_str(), t.stationId.c_str(), t.distanceKm,
                t.datum.empty() ? "mean sea level" : t.datum.c_str(), forecast::kNotForNavigation);
  return line;
}

}  // namespace

std::string namedPlace(const ReportPlace& place) {
  return place.name.empty() ? describePlace(place) : place.name + " (" + describePlace(place) + ")";
}

std::string periodsText(const ReportPlace& place, const pc::ZoneClock& clock,
                        const forecast::RatedDay& rated) {
  const forecast::SolunarDay& d = rated.table;
  char line[256];
  std::string out = "Solunar periods for " + namedPlace(place) + "\n";
  std::snprintf(line, sizeof line, "%s, %s %d, %d: day rating %d of 100 (%s)\n",
                kWeekdays[d.weekday % 7], monthName(d.month - 1).c_str(), d.day, d.year,
                rated.rating.score, std::string(rated.rating.word).c_str());
  out += line;
  std::snprintf(line, sizeof line, "Moon: %s, %d%% illuminated\n",
                std::string(forecast::moonPhaseOf(d)).c_str(),
                static_cast<int>(d.moonIllumination));
  out += line;
  out += allDayLine("The moon is", d.moonAllDay) + allDayLine("The sun is", d.sunAllDay);
  if (d.dayEnd == d.dayStart) out += "The place's clock skips this day: it has no times.\n";
  out += "\nkind   event      time    start   end\n";
  bool before = false, after = false;
  for (const forecast::TableEvent& e : d.events) {
    const std::string at = forecast::clockText(clock, e.at, d.dayStart, d.dayEnd);
    std::string start, end;
    if (e.kind != forecast::PeriodKind::Sun) {
      start = (e.startsDayBefore ? "<" : " ") +
              forecast::clockText(clock, e.start, d.dayStart, d.dayEnd);
      end = forecast::clockText(clock, e.end, d.dayStart, d.dayEnd) + (e.endsDayAfter ? ">" : "");
    }
    std::snprintf(line, sizeof line, "%-6s %-10s %-5s  %-6s  %s",
                  std::string(forecast::kindName(e.kind)).c_str(),
                  std::string(forecast::eventName(e.event)).c_str(), at.c_str(), start.c_str(),
                  end.c_str());
    std::string text = line;
    text.erase(text.find_last_not_of(' ') + 1);  // a sun event has no period columns
    out += text + "\n";
    before = before || e.startsDayBefore;
    after = after || e.endsDayAfter;
  }
  if (before) out += "< the period starts the day before.\n";
  if (after) out += "> the period ends the day after.\n";
  if (rated.tides) {
    out += "\n" + tideStationLine(*rated.tides);
    for (const forecast::TideWater& w : rated.tides->waters) {
      std::snprintf(line, sizeof line, "%-4s  %s  %s\n", w.high ? "high" : "low",
                    forecast::clockText(clock, w.at, d.dayStart, d.dayEnd).c_str(),
                    forecast::tideHeightText(w.height, rated.tides->feet).c_str());
      out += line;
    }
  }
  return out;
}

std::string monthText(const ReportPlace& place, const pc::ZoneClock& clock, int year, int month0,
                      const std::vector<forecast::MonthDay>& month) {
  std::string out =
      namedPlace(place) + ": " + monthName(month0) + " " + std::to_string(year) + "\n";
  out += "   date       rating      moon              illum  sunrise  sunset  major periods\n";
  char line[256];
  for (const forecast::MonthDay& m : month) {
    const forecast::SolunarDay& d = m.day.table;
    std::string majors;
    for (const forecast::TableEvent& e : d.events) {
      if (e.kind != forecast::PeriodKind::Major) continue;
      if (!majors.empty()) majors += ' ';
      majors += forecast::clockText(clock, e.at, d.dayStart, d.dayEnd);
    }
    if (majors.empty()) majors = "-";
    std::snprintf(line, sizeof line, "%c  %s %02d-%02d  %3d %-4s   %-16s  %3d%%   %s    %s   %s\n",
                  m.best ? '*' : ' ', kWeekdays[d.weekday % 7], month0 + 1, d.day,
                  m.day.rating.score, std::string(m.day.rating.word).c_str(),
                  std::string(forecast::moonPhaseOf(d)).c_str(),
                  static_cast<int>(d.moonIllumination),
                  firstClock(clock, d, forecast::SkyEvent::Sunrise).c_str(),
                  firstClock(clock, d, forecast::SkyEvent::Sunset).c_str(), majors.c_str());
    out += line;
    if (m.day.tides) {
      std::string waters = "     tides:";
      for (const forecast::TideWater& w : m.day.tides->waters)
        waters += std::string(w.high ? "  H " : "  L ") +
                  forecast::clockText(clock, w.at, d.dayStart, d.dayEnd) + " " +
                  forecast::tideHeightText(w.height, m.day.tides->feet);
      out += waters + "\n";
    }
  }
  out += "* the month's best days (its three highest ratings)\n";
  if (!month.empty() && month.front().day.tides) out += tideStationLine(*month.front().day.tides);
  return out;
}

}  // namespace exporter
