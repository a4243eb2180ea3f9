// finnowcast almanac: the sun and moon times of the four days around a date, as a table or JSON.

#include <cstdio>

#include "app/almanac_report.h"
#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "astro/almanac.h"
#include "chart/almanac_clock.h"
#include "model/chart_time_base.h"
#include "state/app_state.h"

namespace app {

// Built on the first call and kept for the program's life, so the reference stays valid;
// runAlmanac takes the name for its error lines from here.
const Command& almanacCommand() {
  static const Command kCommand{
      "almanac",
      "Sun and moon rise and set, the moon's illumination and nearness: the day before the date, "
      "the date and the two days after it.",
      joined(placeOptions(90, kZoneHelp),
             {
                 monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
                     .mandatory(),
                 yearOption(),
                 flagOption("--json", "write JSON instead of a table"),
             }),
      kPlaceNotes};
  return kCommand;
}

// Resolves the options to a place, date and clock through commandDay, computes the four days and
// prints them in the chosen form. A missing place ends the run with commandError's status, before
// the place is dereferenced; a warning is reported and the run goes on.
int runAlmanac(const OptionValues& values) {
  const Command& command = almanacCommand();
  const DayInput day = commandDay(values, {}, 90);
  if (!day.place) return commandError(command.name, day.error);
  if (!day.warning.empty()) writeError(command.name, day.warning);
  const int year = day.year;

  const places::Place& p = *day.place;
  const MonthDay d = day.date;
  const astro::Observer observer = observerOf(p, day.zoneMinutes);
  // The clock offsets depend on the date: the chart's start for that day is worked out first, and
  // zoneAlmanacClock derives from it the offsets that computeAlmanac applies.
  const astro::Almanac almanac = astro::computeAlmanac(
      observer, year, d.month0, d.day,
      chart::zoneAlmanacClock(day.clock, observer, year, d.month0, d.day,
                              model::chartTimeBase(day.clock, year, d.month0, d.day).chartStart));
  // The clock's zone by name, as the other commands' JSON gives it.
  const exporter::ReportPlace where = reportPlace(p, day.zoneMinutes, day.clock, day.origin);
  // Filled by position, so the order must follow AlmanacQuery's fields. Most are plain ints, and
  // two swapped ones would still compile. p.timeZone is the numeric zone, where.timeZone the
  // clock's name.
  const AlmanacQuery query{p.name,   p.latitude, p.longitude,     p.timeZone,  year,
                           d.month0, d.day,      day.zoneMinutes, where.facts, where.timeZone};
  const std::string text = values.has("--json")
                               ? formatAlmanacJson(query, almanac.days, almanac.flags)
                               : formatAlmanacTable(query, almanac.days, almanac.flags);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
