#pragma once
// What month and year share for the printed calendar: its options, the place's title texts,
// the paper and the week's first day as the options choose them.

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"
#include "export/forecast_json.h"
#include "forecast/month.h"
#include "paper/calendar_page.h"
#include "pc/zone_clock.h"
#include "places/place_database.h"

namespace app {

/// --paper and --week-start.
std::vector<OptionSpec> calendarOptions();
/// The note the usage texts give under them.
inline constexpr std::string_view kCalendarNotes =
    "Without --paper the paper is the locale's (LC_ALL, LC_PAPER or LANG) where it names a "
    "country, else letter for a place in the United States (the built-in table's and the world "
    "gazetteer's) and A4 for any other.\n";

/// The place as the calendar's title names it (a place of the built-in table with its state, a
/// world place in full with its data's credit), with the clock its times are on.
paper::PagePlace calendarPlace(const places::Place& place, int zoneMinutes,
                               const pc::ZoneClock& clock, const exporter::PlaceFacts& facts,
                               const OptionValues& values);

/// The paper: --paper, else the default for the place.
paper::PaperSize calendarPaper(const exporter::PlaceFacts& facts, const OptionValues& values);

/// Sunday, or Monday with --week-start monday.
paper::WeekStart calendarWeekStart(const OptionValues& values);

/// The page of month0 (0..11) of the year at the place (its zone zoneMinutes, minutes local
/// standard time lags UTC) on the clock, from the month's table when the command has it
/// already, else computed here.
paper::MonthPage calendarMonth(const paper::PagePlace& title, const places::Place& place,
                               int zoneMinutes, const pc::ZoneClock& clock, int year, int month0,
                               const std::vector<forecast::MonthDay>* month = nullptr);

}  // namespace app
