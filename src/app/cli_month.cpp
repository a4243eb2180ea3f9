// finnowcast month: every day of a month's solunar table and rating, with the best days marked,
// as a table, JSON or an iCalendar file of all its periods.

#include <cstdio>
#include <string>
#include <vector>

#include "app/calendar_output.h"
#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "app/tide_report.h"
#include "export/calendar_export.h"
#include "export/forecast_json.h"
#include "export/forecast_text.h"
#include "paper/calendar_file.h"
#include "pc/clock.h"

namespace app {

// The option table is built on the first call and kept until the program ends, so the returned
// reference stays valid and runMonth can take the command's name from it for each error message.
const Command& monthCommand() {
  // Static and declared ahead of kCommand because that initialiser reads it; the two are built
  // once, in this order.
  static const std::string kNotes = std::string(kPlaceNotes) + ratingNote() +
                                    "The best days are those of the month's three highest "
                                    "ratings (with any day that ties the third).\n"
                                    "Within 50 km of a tide station each day's high and low "
                                    "waters follow its line and are in its cell of the "
                                    "printed page (not for navigation).\n" +
                                    std::string(kCalendarNotes);
  static const Command kCommand{
      "month",
      "A month at a glance: each day's rating, the moon's phase and illumination, sunrise, "
      "sunset and the major periods, with the best days marked.",
      joined(
          joined(placeOptions(66, kZoneHelp),
                 {
                     numberOption("--month", "M", "the month, 1..12", 1, 12).mandatory(),
                     yearOption(),
                     flagOption("--json", "write JSON instead of a table"),
                     textOption("--ics", "FILE",
                                "also write all the month's periods as an "
                                "iCalendar file",
                                1, 4096),
                     noTidesOption(),
                     textOption("--pdf", "FILE",
                                "also write the month as a printed calendar page (PDF)", 1, 4096),
                     textOption("--svg", "FILE", "the same page as SVG", 1, 4096),
                     textOption("--png", "FILE",
                                "the same page as a PNG picture (144 dots an inch)", 1, 4096),
                 }),
          calendarOptions()),
      kNotes};
  return kCommand;
}

// Works in three stages: the year, clock and place are settled first, then the month is forecast
// once into a vector, then each requested output is made from that vector. The first failure ends
// the run with its own status. The table or JSON comes last, so a file that can't be written means
// no table is printed.
int runMonth(const OptionValues& values) {
  const Command& command = monthCommand();
  const YearInput year = commandYear(values);
  if (!year.year) return commandError(command.name, year.error);
  // --month is 1..12 and month0 is 0..11, so --month 6 gives 5. The calendar and export calls
  // below take month0, while forecastMonth counts from 1 and gets month0 + 1.
  const int month0 = values.at("--month").number - 1;
  // A world place brings its own zone, which --tz overrides and TZ never does.
  const std::optional<std::string> placeZone = placeZoneName(values);
  // The clock has to be known before the place, because the place's zone minutes are worked out
  // from it. The view passed here points into placeZone, which is why that string is a named local
  // and not a temporary.
  const ClockInput clock =
      commandClock(values, placeZone ? std::optional<std::string_view>(*placeZone) : std::nullopt);
  if (!clock.clock) return commandError(command.name, clock.error);
  // The zone at the middle of the month stands for the month.
  const PlaceInput place =
      commandPlace(values, std::nullopt, clockZoneMinutes(clock, *year.year, month0, 15));
  if (!place.place) return commandError(command.name, place.error);
  if (!place.warning.empty()) writeError(command.name, place.warning);
  writePlaceNote(place);
  exporter::PlaceFacts facts = place.origin;
  // With --tz the zone name carried by the place gives way to the name of the chosen clock, so the
  // outputs name the zone their times are in.
  if (values.has("--tz")) facts.timeZone = clock.clock->name();

  std::vector<forecast::MonthDay> month = forecast::forecastMonth(
      observerOf(*place.place, place.zoneMinutes), *clock.clock, *year.year, month0 + 1);
  // Adds the tides to the days in place, so it must run before any output is made from the month.
  addMonthTides(month, *place.place, values);
  const exporter::ReportPlace where =
      reportPlace(*place.place, place.zoneMinutes, *clock.clock, facts);
  if (values.has("--ics")) {
    std::vector<exporter::CalendarDay> days;
    // The loop variable must stay a reference: each CalendarDay keeps the address of m.day, and a
    // copy would be gone after its turn. The addresses hold because the month vector isn't resized
    // before calendarText reads them.
    for (const forecast::MonthDay& m : month)
      days.push_back({*year.year, month0, m.day.table.day, &m.day});
    const std::string& path = values.at("--ics").text;
    // Zero means the file was written; any other value is the error that outputError reports
    // together with the path.
    if (const int error =
            writeWholeFile(path, exporter::calendarText(where, *clock.clock, days, pc::clockNow()));
        error != 0)
      return outputError(command.name, path, error);
  }
  const std::pair<const char*, paper::FileKind> kinds[] = {{"--pdf", paper::FileKind::Pdf},
                                                           {"--svg", paper::FileKind::Svg},
                                                           {"--png", paper::FileKind::Png}};
  // The page is composed only when at least one of the three formats is asked for, and once for
  // all of them, so the PDF, SVG and PNG show the same content.
  if (values.has("--pdf") || values.has("--svg") || values.has("--png")) {
    const paper::MonthPage page =
        calendarMonth(calendarPlace(*place.place, place.zoneMinutes, *clock.clock, facts, values),
                      *place.place, place.zoneMinutes, *clock.clock, *year.year, month0, &month);
    for (const auto& [option, kind] : kinds) {
      if (!values.has(option)) continue;
      const std::string& path = values.at(option).text;
      // The files are written in the order of kinds, and the first failure stops the loop: if the
      // SVG fails, a PDF already written stays and the PNG isn't attempted.
      if (const int error = paper::writeMonthFile(
              path, kind, page, calendarPaper(place.origin, values), calendarWeekStart(values));
          error != 0)
        return outputError(command.name, path, error);
    }
  }
  const std::string text =
      values.has("--json") ? exporter::monthJson(where, *clock.clock, *year.year, month0, month)
                           : exporter::monthText(where, *clock.clock, *year.year, month0, month);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
