/*
 * Turns rated days into one iCalendar text. calendarText walks the days in the order given, makes
 * one VEVENT for each period that is not a sun event, fills it through the helpers and hangs it on
 * a single calendar component, which is serialised at the end. That component owns the tree, so
 * freeing it frees the attached events too. summaryOf and descriptionOf count on calendarText to
 * drop sun events before it calls them.
 */
#include "export/calendar_export.h"

#include <libical/ical.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>

namespace exporter {

namespace {

struct ComponentFree {
  void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
using Component = std::unique_ptr<icalcomponent, ComponentFree>;

// The serialised text is allocated by libical, so it must go back through libical's own free
// function, not through delete.
struct BufferFree {
  void operator()(char* s) const { icalmemory_free_buffer(s); }
};

// The 0 asks for a date with a time of day; in the UTC zone it is written with a trailing Z and
// needs no VTIMEZONE.
icaltimetype utc(std::time_t t) {
  return icaltime_from_timet_with_zone(t, 0, icaltimezone_get_utc_timezone());
}

// The sign becomes the letter and the digits are zero-padded: 9124 with width 5 gives "09124W",
// -530 with width 4 gives "0530S".
std::string packedAngle(int packed, int width, char positive, char negative) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*d%c", width, std::abs(packed) % 100000,
                packed < 0 ? negative : positive);
  return text;
}

std::string summaryOf(const forecast::TableEvent& e, const forecast::RatedDay& day,
                      const std::string& placeName) {
  std::string s = e.kind == forecast::PeriodKind::Major ? "Major period" : "Minor period";
  s += " (" + std::string(day.rating.word) + ")";
  if (!placeName.empty()) s += " \xE2\x80\x94 " + placeName;  // an em dash
  return s;
}

std::string descriptionOf(const forecast::TableEvent& e, const forecast::RatedDay& day,
                          const pc::ZoneClock& clock) {
  // at() throws std::out_of_range for an event not listed here, so a new kind of moon event needs
  // its entry.
  static const std::map<forecast::SkyEvent, const char*> kWhat = {
      {forecast::SkyEvent::Overhead, "Moon overhead"},
      {forecast::SkyEvent::Underfoot, "Moon underfoot"},
      {forecast::SkyEvent::Moonrise, "Moonrise"},
      {forecast::SkyEvent::Moonset, "Moonset"},
  };
  return std::string(kWhat.at(e.event)) + " at " +
         forecast::clockText(clock, e.at, day.table.dayStart, day.table.dayEnd) +
         " local time. Day rating " + std::to_string(day.rating.score) + " of 100 (" +
         std::string(day.rating.word) + ").";
}

}  // namespace

// Calendars match events by this text, so changing its format makes a repeated export add
// duplicates.
std::string periodUid(const ReportPlace& place, const CalendarDay& day,
                      const forecast::TableEvent& event, int ordinal) {
  char date[16];
  std::snprintf(date, sizeof date, "%04d%02d%02d", day.year % 10000, (day.month0 + 1) % 100,
                day.day % 100);
  return std::string(date) + "-" + std::string(forecast::eventName(event.event)) + "-" +
         std::to_string(ordinal) + "-" + packedAngle(place.latitude, 4, 'N', 'S') + "-" +
         packedAngle(place.longitude, 5, 'W', 'E') + "@finnowcast";
}

std::string calendarText(const ReportPlace& place, const pc::ZoneClock& clock,
                         const std::vector<CalendarDay>& days, std::time_t stamp) {
  Component calendar(icalcomponent_new_vcalendar());
  icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
  icalcomponent_add_property(calendar.get(),
                             icalproperty_new_prodid("-//Finnowcast//Solunar periods//EN"));
  icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
  for (const CalendarDay& day : days) {
    if (day.forecast == nullptr) continue;
    // Counted afresh for each day: a second moonrise in one day gets ordinal 2 and so a UID of its
    // own.
    std::map<forecast::SkyEvent, int> seen;
    for (const forecast::TableEvent& e : day.forecast->table.events) {
      if (e.kind == forecast::PeriodKind::Sun) continue;
      icalcomponent* event = icalcomponent_new_vevent();
      icalcomponent_add_property(
          event, icalproperty_new_uid(periodUid(place, day, e, ++seen[e.event]).c_str()));
      icalcomponent_add_property(event, icalproperty_new_dtstamp(utc(stamp)));
      icalcomponent_add_property(event, icalproperty_new_dtstart(utc(e.start)));
      icalcomponent_add_property(event, icalproperty_new_dtend(utc(e.end)));
      icalcomponent_add_property(
          event, icalproperty_new_summary(summaryOf(e, *day.forecast, place.name).c_str()));
      icalcomponent_add_property(
          event, icalproperty_new_description(descriptionOf(e, *day.forecast, clock).c_str()));
      // A period is a time to go out, not a time the calendar should show as taken.
      icalcomponent_add_property(event, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
      // From here the calendar owns the event, which is why it is not freed in this loop.
      icalcomponent_add_component(calendar.get(), event);
    }
  }
  // A null result from the library becomes an empty string.
  const std::unique_ptr<char, BufferFree> text(icalcomponent_as_ical_string_r(calendar.get()));
  return text ? std::string(text.get()) : std::string();
}

}  // namespace exporter
