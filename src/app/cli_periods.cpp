// finnowcast periods: the solunar periods of a day, from the sun and the moon, and the day's
// rating, as a table, JSON or an iCalendar file.

#include <cstdio>
#include <string>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "export/calendar_export.h"
#include "export/forecast_json.h"
#include "export/forecast_text.h"
#include "pc/clock.h"

namespace app {

// Built on the first call and kept, with kNotes ahead of the command that is made from it. --date
// is mandatory, so runPeriods gets a day without testing for the option.
const Command& periodsCommand() {
  static const std::string kNotes =
      std::string(kPlaceNotes) + ratingNote() +
      "The times come from the sun's and moon's positions on the place's clock: majors last two "
      "hours centred on the moon overhead and underfoot, minors one hour centred on moonrise and "
      "moonset; a period that starts the day before or ends the day after is marked.\n";
  static const Command kCommand{
      "periods",
      "The solunar periods of a day (majors at the moon overhead and underfoot, minors at "
      "moonrise and moonset) and sunrise and sunset, with the day's rating.",
      joined(
          placeOptions(66, "hours local standard time lags UTC (6 for US Central)"),
          {
              monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
                  .mandatory(),
              yearOption(),
              flagOption("--json", "write JSON instead of a table"),
              textOption("--ics", "FILE", "also write the periods as an iCalendar file", 1, 4096),
          }),
      kNotes};
  return kCommand;
}

// Resolves the place and day together, rates that one day, and makes both the optional calendar
// file and the printed text from the same rating, so the two agree. The calendar file is written
// first; if that fails, nothing is printed.
int runPeriods(const OptionValues& values) {
  const Command& command = periodsCommand();
  const DayInput day = commandDay(values);
  if (!day.place) return commandError(command.name, day.error);
  const int year = day.year;

  const MonthDay d = day.date;
  // One clock, derived from the place, serves the rating, the place heading and both outputs, so
  // their times are all on the same zone.
  const pc::ZoneClock clock = forecastClock(*day.place);
  // month0 counts from 0 and rateDayAt from 1: --date 6-21 is held as month0 5 and passed as 6.
  const forecast::RatedDay rated =
      forecast::rateDayAt(observerOf(*day.place), clock, year, d.month0 + 1, d.day);
  const exporter::ReportPlace where = reportPlace(*day.place, clock, day.origin);
  if (values.has("--ics")) {
    const std::string& path = values.at("--ics").text;
    // calendarText takes a list of days, here a list of one. The entry holds the address of rated,
    // which outlives the call, and takes the month as month0 without the added 1.
    const std::string text =
        exporter::calendarText(where, clock, {{year, d.month0, d.day, &rated}}, pc::clockNow());
    if (const int error = writeWholeFile(path, text); error != 0)
      return outputError(command.name, path, error);
  }
  // The choice of --json affects only what is printed; an --ics file is the same either way.
  const std::string text = values.has("--json") ? exporter::periodsJson(where, clock, rated)
                                                : exporter::periodsText(where, clock, rated);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
