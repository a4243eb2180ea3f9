#include "app/calendar_output.h"

#include "chart/almanac_clock.h"

#include "app/command_error.h"
#include "app/forecast_inputs.h"
#include "astro/almanac.h"
#include "model/chart_time_base.h"
#include "model/model_run.h"
#include "paper/month_adapter.h"
#include "paper/paper_size.h"

namespace app {

namespace {

// A place of the built-in table is one given by --place, not found in the world gazetteer,
// without a --name of the user's.
bool builtInPlace(const exporter::PlaceFacts& facts, const OptionValues& values) {
  return values.has("--place") && !facts.world &&
         (!values.has("--name") || values.at("--name").text.empty());
}

// The credit the world gazetteer's licence asks of every work made with it.
constexpr const char* kWorldDataCredit = "Place data: GeoNames (geonames.org), CC BY 4.0, modified";

}  // namespace

std::vector<OptionSpec> calendarOptions() {
  return {
      choiceOption("--paper", "a4|letter", "the calendar's paper, landscape", {"a4", "letter"}),
      choiceOption("--week-start", "sunday|monday", "the first day of the calendar's weeks",
                   {"sunday", "monday"}),
  };
}

paper::PagePlace calendarPlace(const places::Place& place, int zoneMinutes,
                               const pc::ZoneClock& clock, const exporter::PlaceFacts& facts,
                               const OptionValues& values) {
  exporter::ReportPlace where = reportPlace(place, zoneMinutes, clock, facts);
  // Every place of the built-in table lies in Illinois; the page spells the state as print
  // does, not as the program's status boxes have it.
  if (builtInPlace(facts, values)) where.name += ", Illinois";
  where.timeZone = printable(where.timeZone);
  return paper::pagePlace(where, facts.world ? kWorldDataCredit : "");
}

paper::PaperSize calendarPaper(const exporter::PlaceFacts& facts, const OptionValues& values) {
  if (values.has("--paper")) return *paper::paperByName(values.at("--paper").text);
  return paper::defaultPaper(builtInPlace(facts, values) ||
                             (facts.world && facts.country == "United States"));
}

paper::WeekStart calendarWeekStart(const OptionValues& values) {
  return values.has("--week-start") && values.at("--week-start").text == "monday"
             ? paper::WeekStart::Monday
             : paper::WeekStart::Sunday;
}

paper::MonthPage calendarMonth(const paper::PagePlace& title, const places::Place& place,
                               int zoneMinutes, const pc::ZoneClock& clock, int year, int month0,
                               const std::vector<forecast::MonthDay>* month) {
  const astro::Observer observer = observerOf(place, zoneMinutes);
  // The curve is the model's, on the place's clock as its chart draws it.
  const paper::ModelRunOfDay runOfDay = [&](int day) {
    const model::ChartTimeBase base = model::chartTimeBase(clock, year, month0, day);
    const astro::AlmanacClock offsets =
        chart::zoneAlmanacClock(clock, observer, year, month0, day, base.chartStart);
    return model::runModel(astro::computeAlmanac(observer, year, month0, day, offsets).days,
                           base.chartStart, model::reportCurveHeight(), clock);
  };
  if (month != nullptr) return paper::monthPage(title, clock, year, month0, *month, runOfDay);
  return paper::monthPage(title, clock, year, month0,
                          forecast::forecastMonth(observer, clock, year, month0 + 1), runOfDay);
}

}  // namespace app
