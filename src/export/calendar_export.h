#pragma once
// The solunar periods as an iCalendar file: one event a major or minor period, in UTC, each
// with a UID made of the place, the date and the event, so that exporting the same days again
// updates a calendar's events instead of adding them twice.

#include <ctime>
#include <string>
#include <vector>

#include "export/forecast_json.h"
#include "forecast/month.h"
#include "pc/zone_clock.h"

namespace exporter {

/// One day whose periods go into the calendar.
struct CalendarDay {
  int year = 0;
  int month0 = 0;
  int day = 1;
  const forecast::RatedDay* forecast = nullptr;  // not owned; outlives the export
};

/// "20270621-overhead-1-3956N-09124W@finnowcast": the date, the event and its count among the
/// day's events of that name, and the place's latitude and longitude.
std::string periodUid(const ReportPlace& place, const CalendarDay& day,
                      const forecast::TableEvent& event, int ordinal);

/// The VCALENDAR text (CRLF line ends, folded as RFC 5545 asks), made with the calendar
/// library; stamp is the DTSTAMP of every event. Each period keeps its whole span, also where
/// it begins the day before or ends the day after; descriptions give times on the clock.
std::string calendarText(const ReportPlace& place, const pc::ZoneClock& clock,
                         const std::vector<CalendarDay>& days, std::time_t stamp);

}  // namespace exporter
