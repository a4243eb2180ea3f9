// finnowcast chart: the forecast chart drawn without a terminal and written as a PNG file.

#include <cstdio>
#include <string>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "app/forecast_inputs.h"
#include "app/output_targets.h"
#include "chart/chart_entry.h"
#include "display/png_file.h"
#include "export/forecast_json.h"
#include "forecast/periods.h"
#include "pc/machine.h"

namespace app {

namespace {

// The zone of every built-in place, for a place given only by its coordinates.
constexpr int kDefaultZone = 6;

// What the chart was drawn from: the peaks and the curve's height come from the very scan and
// curve that were drawn; the rating is the day's, from its solunar table, as periods and month
// give it.
exporter::ChartFacts chartFacts(const model::ModelRun& run, const forecast::DayRating& rating) {
  exporter::ChartFacts facts;
  facts.days = run.days;
  facts.curve = run.curve;
  facts.curveHeight = run.curveHeight;
  facts.seasonDay = run.seasonDay;
  facts.species = model::rankSpecies(run.seasonDay);
  facts.forecast = forecast::forecastDay(run);
  facts.curvePeak = facts.forecast.rating.score;
  facts.forecast.rating = rating;
  return facts;
}

}  // namespace

const Command& chartCommand() {
  static const Command kCommand{
      "chart",
      "The forecast chart of a place and a day, written as a PNG picture, as data (JSON) or both.",
      joined(
          placeOptions(66,
                       "hours (or hours:minutes) local standard time lags UTC (6 if not given)"),
          {
              monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
                  .mandatory(),
              textOption("--png", "FILE", "the picture to write (\"-\": standard output)", 1, 4096),
              textOption("--json", "FILE",
                         "the chart's data to write as JSON (\"-\": standard output)", 1, 4096),
              choiceOption("--adapter", "vga|ega|cga",
                           "the graphics mode: 640x480, 640x350, 640x200", {"vga", "ega", "cga"}),
              flagOption("--no-species", "leave out the species panel"),
              yearOption(),
          }),
      kPlaceNotes};
  return kCommand;
}

int runChart(const OptionValues& values) {
  const Command& command = chartCommand();
  const DayInput day = commandDay(values, kDefaultZone);
  if (!day.place) return commandError(command.name, day.error);
  if (!day.warning.empty()) writeError(command.name, day.warning);
  const int year = day.year;

  if (!values.has("--png") && !values.has("--json"))
    return commandError(command.name, "--png: missing (or --json, or both)");
  if (const std::string shared = sharedOutputError(values, {"--png", "--json"}); !shared.empty())
    return commandError(command.name, shared);

  const std::string adapter = values.has("--adapter") ? values.at("--adapter").text : "vga";
  // No terminal and no keys: the chart is drawn, never run.
  pc::Machine machine;
  pc::MachineScope scope(machine);
  try {
    const chart::ChartPicture drawn =
        chart::drawChartPicture(headlessChartRequest(day), adapter, !values.has("--no-species"));
    const gfx::Framebuffer& picture = drawn.picture;
    if (values.has("--png")) {
      const std::string& png = values.at("--png").text;
      if (int error = 0; !display::writePng(picture, png, &error))
        return outputError(command.name, png, error);
    }
    if (values.has("--json")) {
      const pc::ZoneClock& clock = day.clock;
      const forecast::DayRating rating =
          forecast::rateDayAt(observerOf(*day.place, day.zoneMinutes), clock, year,
                              day.date.month0 + 1, day.date.day)
              .rating;
      const std::string text = exporter::chartJson(
          reportPlace(*day.place, day.zoneMinutes, clock, day.origin), year, day.date.month0,
          day.date.day, adapter, chartFacts(drawn.run, rating));
      const std::string& path = values.at("--json").text;
      if (const int error = writeWholeFile(path, text); error != 0)
        return outputError(command.name, path, error);
    }
    return 0;
  } catch (const chart::GraphicsFailure& failure) {
    std::fputs(failure.line.c_str(), stdout);
    return failure.exitStatus;
  }
}

}  // namespace app
