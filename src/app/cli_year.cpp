// finnowcast year: the printed calendar of a year, its best days on a first page and then one
// page a month.

#include <string>

#include "app/calendar_output.h"
#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "app/tide_report.h"
#include "forecast/month.h"
#include "paper/calendar_file.h"

namespace app {

// Built once and kept, with kNotes ahead of the command made from it. --pdf is mandatory because
// the file is the command's whole result; nothing goes to standard output as a table.
const Command& yearCommand() {
  static const std::string kNotes = std::string(kPlaceNotes) +
                                    "The first page lists each month's best days (its three "
                                    "highest ratings, with any day that ties the third).\n"
                                    "Within 50 km of a tide station each day's high and low "
                                    "waters are in its cell (not for navigation).\n" +
                                    std::string(kCalendarNotes);
  static const Command kCommand{
      "year",
      "A year's printed calendar: a page of the year's best days, then one page a month with "
      "each day's rating, periods, sun and moon.",
      joined(joined(placeOptions(66, kZoneHelp),
                    {
                        yearOption(),
                        textOption("--pdf", "FILE", "the PDF file to write", 1, 4096).mandatory(),
                        noTidesOption(),
                    }),
             calendarOptions()),
      kNotes};
  return kCommand;
}

// Settles the year, clock and place, gathers twelve monthly pages into one book and writes it in a
// single call at the end. A wrong option therefore stops the run before the PDF is begun.
int runYear(const OptionValues& values) {
  const Command& command = yearCommand();
  const YearInput year = commandYear(values);
  if (!year.year) return commandError(command.name, year.error);
  // A world place brings its own zone, which --tz overrides and TZ never does.
  const std::optional<std::string> placeZone = placeZoneName(values);
  // The clock comes before the place, whose zone minutes are taken from it. placeZone must outlive
  // this call because the clock input is given a view of its text.
  const ClockInput clock =
      commandClock(values, placeZone ? std::optional<std::string_view>(*placeZone) : std::nullopt);
  if (!clock.clock) return commandError(command.name, clock.error);
  // The zone of midsummer's standard time stands for the year.
  const PlaceInput place =
      commandPlace(values, std::nullopt, clockZoneMinutes(clock, *year.year, 5, 15));
  if (!place.place) return commandError(command.name, place.error);
  if (!place.warning.empty()) writeError(command.name, place.warning);
  writePlaceNote(place);
  exporter::PlaceFacts facts = place.origin;
  // An explicit --tz replaces the place's own zone name, so the book names the zone its times are
  // in.
  if (values.has("--tz")) facts.timeZone = clock.clock->name();

  paper::YearBook book;
  // Set before the loop because each month's page is made from book.place.
  book.place = calendarPlace(*place.place, place.zoneMinutes, *clock.clock, facts, values);
  book.year = *year.year;
  // The place and its zone minutes are the same all year, so one observer serves the twelve
  // forecasts. Changes of the clock within the year are left to the clock passed beside it.
  const astro::Observer observer = observerOf(*place.place, place.zoneMinutes);
  for (int month0 = 0; month0 < 12; ++month0) {
    std::vector<forecast::MonthDay> month =
        forecast::forecastMonth(observer, *clock.clock, *year.year, month0 + 1);
    // The tides must be added before calendarMonth reads the days, or the cells would lack their
    // high and low waters.
    addMonthTides(month, *place.place, values);
    // Pages are appended from January to December, so a month's index in the book equals month0.
    // forecastMonth above counts from 1, which is why December is 12 there and 11 here.
    book.months.push_back(calendarMonth(book.place, *place.place, place.zoneMinutes, *clock.clock,
                                        *year.year, month0, &month));
  }
  const std::string& path = values.at("--pdf").text;
  // Zero means the book was written; any other value is reported with the path and becomes the
  // command's failure.
  if (const int error = paper::writeYearPdf(path, book, calendarPaper(place.origin, values),
                                            calendarWeekStart(values));
      error != 0)
    return outputError(command.name, path, error);
  return 0;
}

}  // namespace app
