#include "app/calendar_output.h"

#include <cstdlib>

#include "app/command_error.h"
#include "app/forecast_inputs.h"
#include "paper/month_adapter.h"
#include "paper/paper_size.h"
#include "state/calendar.h"

namespace app {

namespace {

// A place of the built-in table is one given by --place without a --name of the user's.
bool builtInPlace(const OptionValues& values) {
  return values.has("--place") && (!values.has("--name") || values.at("--name").text.empty());
}

}  // namespace

std::vector<OptionSpec> calendarOptions() {
  return {
      choiceOption("--paper", "a4|letter", "the calendar's paper, landscape", {"a4", "letter"}),
      choiceOption("--week-start", "sunday|monday", "the first day of the calendar's weeks",
                   {"sunday", "monday"}),
  };
}

paper::PagePlace calendarPlace(const places::Place& place, const OptionValues& values) {
  exporter::ReportPlace where = reportPlace(place);
  // Every place of the built-in table lies in Illinois; the page spells the state as print
  // does, not as the program's status boxes have it.
  if (builtInPlace(values)) where.name += ", Illinois";
  const char* tz = std::getenv("TZ");
  return paper::pagePlace(where, tz != nullptr ? printable(tz) : std::string(), {});
}

paper::PaperSize calendarPaper(const OptionValues& values) {
  if (values.has("--paper")) return *paper::paperByName(values.at("--paper").text);
  return paper::defaultPaper(builtInPlace(values));
}

paper::WeekStart calendarWeekStart(const OptionValues& values) {
  return values.has("--week-start") && values.at("--week-start").text == "monday"
             ? paper::WeekStart::Monday
             : paper::WeekStart::Sunday;
}

paper::MonthPage calendarMonth(const paper::PagePlace& title, const places::Place& place, int year,
                               int month0, const std::vector<forecast::MonthDay>* month) {
  const forecast::ChartInputsOfDay inputs = [&](int day) {
    return chartInputs(place, year, month0, day);
  };
  if (month != nullptr) return paper::monthPage(title, year, month0, *month, inputs);
  return paper::monthPage(title, year, month0,
                          forecast::forecastMonth(state::monthLength(year, month0), inputs),
                          inputs);
}

}  // namespace app
