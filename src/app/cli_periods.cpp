// finnowcast periods: the solunar periods of a day where the chart's curve peaks, and the day's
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

const Command& periodsCommand() {
  static const std::string kNotes = std::string(kPlaceNotes) + std::string(kRatingNote) +
                                    "Majors last two hours, minors one, centred on the curve's "
                                    "peaks; a period cut by midnight is marked.\n";
  static const Command kCommand{
      "periods",
      "The solunar periods of a day (majors at the moon overhead and underfoot, minors at "
      "moonrise and moonset) and sunrise and sunset, where the chart's curve peaks, with the "
      "day's rating.",
      joined(
          placeOptions(66, kZoneHelp),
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

int runPeriods(const OptionValues& values) {
  const Command& command = periodsCommand();
  const DayInput day = commandDay(values);
  if (!day.place) return commandError(command.name, day.error);
  if (!day.warning.empty()) writeError(command.name, day.warning);
  const int year = day.year;

  const MonthDay d = day.date;
  const forecast::ForecastOfDay f = forecast::forecastOf(
      chartInputs(observerOf(*day.place, day.zoneMinutes), day.clock, year, d.month0, d.day));
  const exporter::ReportPlace where = reportPlace(*day.place, day.zoneMinutes, day.origin);
  if (values.has("--ics")) {
    const std::string& path = values.at("--ics").text;
    const std::string text =
        exporter::calendarText(where, {{year, d.month0, d.day, &f.day}}, pc::clockNow());
    if (const int error = writeWholeFile(path, text); error != 0)
      return outputError(command.name, path, error);
  }
  const std::string text = values.has("--json")
                               ? exporter::periodsJson(where, year, d.month0, d.day, f)
                               : exporter::periodsText(where, year, d.month0, d.day, f);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
