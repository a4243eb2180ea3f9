/*
 * Writes the plain-text reports for one day's periods and for a month. Both start with a heading
 * naming the place, then format one row at a time into a fixed buffer and append it to the result.
 * Times go through forecast::clockText with the bounds of the day they are listed under. The
 * column titles are literal strings, so a change to a row's format needs the same change in its
 * title line.
 */
#include "export/forecast_text.h"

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

// Splits degrees * 100 + minutes after taking the sign off, so both parts stay positive: 3956
// gives "39 deg 56 min N", and -530 as a latitude gives "5 deg 30 min S".
std::string describeAngle(int packed, char positive, char negative) {
  char text[48];
  const int a = std::abs(packed);
  std::snprintf(text, sizeof text, "%d deg %02d min %c", a / 100, a % 100,
                packed < 0 ? negative : positive);
  return text;
}

std::string heading(const ReportPlace& place) {
  return place.name.empty() ? describePlace(place) : place.name + " (" + describePlace(place) + ")";
}

// A month outside 0..11 reads as January instead of indexing past the table.
std::string monthName(int month0) {
  return kMonthNames[static_cast<std::size_t>(month0 < 0 || month0 > 11 ? 0 : month0)];
}

}  // namespace

// Longitude is positive to the west, so 'W' is passed as the positive letter.
std::string describePlace(const ReportPlace& place) {
  return describeAngle(place.latitude, 'N', 'S') + ", " + describeAngle(place.longitude, 'W', 'E') +
         ", zone " + std::to_string(place.zone);
}

namespace {

// Gives an empty string when there is no all-day state, so periodsText can append the result
// without a test; otherwise a whole line such as "The moon is up all day."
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

}  // namespace

std::string periodsText(const ReportPlace& place, const pc::ZoneClock& clock,
                        const forecast::RatedDay& rated) {
  const forecast::SolunarDay& d = rated.table;
  // Holds one row at a time, and snprintf cuts a longer one. The heading, with its place name of
  // any length, is added to out directly instead.
  char line[256];
  std::string out = "Solunar periods for " + heading(place) + "\n";
  std::snprintf(line, sizeof line, "%s, %s %d, %d: day rating %d of 100 (%s)\n",
                kWeekdays[d.weekday % 7], monthName(d.month - 1).c_str(), d.day, d.year,
                rated.rating.score, std::string(rated.rating.word).c_str());
  out += line;
  // The cast drops the fraction, so 49.9 prints as 49%.
  std::snprintf(line, sizeof line, "Moon: %s, %d%% illuminated\n",
                std::string(forecast::moonPhaseOf(d)).c_str(),
                static_cast<int>(d.moonIllumination));
  out += line;
  out += allDayLine("The moon is", d.moonAllDay) + allDayLine("The sun is", d.sunAllDay);
  out += "\nkind   event      time    start   end\n";
  // Remember whether a row carried a mark, so that each footnote is printed only when its mark
  // appears above it.
  bool before = false, after = false;
  for (const forecast::TableEvent& e : d.events) {
    const std::string at = forecast::clockText(clock, e.at, d.dayStart, d.dayEnd);
    std::string start, end;
    // Sun events have no span to show, so their start and end columns stay blank.
    if (e.kind != forecast::PeriodKind::Sun) {
      // The mark or a space takes the first place, which keeps the start times aligned; the end
      // mark trails and needs no filler.
      start = (e.startsDayBefore ? "<" : " ") +
              forecast::clockText(clock, e.start, d.dayStart, d.dayEnd);
      end = forecast::clockText(clock, e.end, d.dayStart, d.dayEnd) + (e.endsDayAfter ? ">" : "");
    }
    std::snprintf(line, sizeof line, "%-6s %-10s %-5s  %-6s  %s\n",
                  std::string(forecast::kindName(e.kind)).c_str(),
                  std::string(forecast::eventName(e.event)).c_str(), at.c_str(), start.c_str(),
                  end.c_str());
    out += line;
    before = before || e.startsDayBefore;
    after = after || e.endsDayAfter;
  }
  if (before) out += "< the period starts the day before.\n";
  if (after) out += "> the period ends the day after.\n";
  return out;
}

// Writes one row for each entry of month, in the order given. An empty month still gets the
// heading, the column titles and the footnote.
std::string monthText(const ReportPlace& place, const pc::ZoneClock& clock, int year, int month0,
                      const std::vector<forecast::MonthDay>& month) {
  std::string out = heading(place) + ": " + monthName(month0) + " " + std::to_string(year) + "\n";
  out += "   date       rating      moon              illum  sunrise  sunset  major periods\n";
  char line[256];
  for (const forecast::MonthDay& m : month) {
    const forecast::SolunarDay& d = m.day.table;
    std::string majors;
    for (const forecast::TableEvent& e : d.events) {
      // Only the major periods are listed, by their centre times and separated by spaces; a day
      // without one shows "-".
      if (e.kind != forecast::PeriodKind::Major) continue;
      if (!majors.empty()) majors += ' ';
      majors += forecast::clockText(clock, e.at, d.dayStart, d.dayEnd);
    }
    if (majors.empty()) majors = "-";
    // The month number comes from the month0 argument, not from the day's table, so the two must
    // agree. The widths pad but do not cut: a phase name over 16 characters pushes the rest of its
    // row to the right.
    std::snprintf(line, sizeof line, "%c  %s %02d-%02d  %3d %-4s   %-16s  %3d%%   %s    %s   %s\n",
                  m.best ? '*' : ' ', kWeekdays[d.weekday % 7], month0 + 1, d.day,
                  m.day.rating.score, std::string(m.day.rating.word).c_str(),
                  std::string(forecast::moonPhaseOf(d)).c_str(),
                  static_cast<int>(d.moonIllumination),
                  firstClock(clock, d, forecast::SkyEvent::Sunrise).c_str(),
                  firstClock(clock, d, forecast::SkyEvent::Sunset).c_str(), majors.c_str());
    out += line;
  }
  out += "* the month's best days (its three highest ratings)\n";
  return out;
}

}  // namespace exporter
