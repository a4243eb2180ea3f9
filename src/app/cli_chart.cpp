// finnowcast chart: the forecast chart drawn without a terminal and written as a PNG file.

#include <cstdio>
#include <string>

#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "chart/chart_entry.h"
#include "display/png_file.h"
#include "pc/machine.h"
#include "state/app_state.h"

namespace app {

namespace {

// The zone of every built-in place, for a place given only by its coordinates.
constexpr int kDefaultZone = 6;

}  // namespace

const Command& chartCommand() {
  static const Command kCommand{
      "chart",
      "The forecast chart of a place and a day, written as a PNG picture.",
      {
          textOption("--place", "NAME", "a place of the built-in table: NAME or \"NAME, AREA\"", 1,
                     80),
          angleOption("--lat", "DDMM", "latitude, degrees*100+minutes, north positive (3952)", 90),
          angleOption("--lon", "DDDMM", "longitude, degrees*100+minutes, west positive (9112)",
                      180),
          numberOption("--zone", "HOURS", "hours local standard time lags UTC (6 if not given)",
                       -12, 12),
          textOption("--name", "TEXT", "the place name in the chart's title", 0, 20),
          monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
              .mandatory(),
          textOption("--png", "FILE", "the picture to write", 1, 4096).mandatory(),
          choiceOption("--adapter", "vga|ega|cga", "the graphics mode: 640x480, 640x350, 640x200",
                       {"vga", "ega", "cga"}),
          flagOption("--no-species", "leave out the species panel"),
      },
      "Without --place, --lat and --lon are needed; beside --place they replace the place's "
      "own.\n"};
  return kCommand;
}

int runChart(const OptionValues& values) {
  const Command& command = chartCommand();
  const int year = state::appState().year;
  const DateInput date = commandDate(values, year);
  if (!date.date) return commandError(command.name, date.error);
  const PlaceInput place = commandPlace(values, kDefaultZone);
  if (!place.place) return commandError(command.name, place.error);
  selectPlaceAndDate(*place.place, year, *date.date);

  const std::string adapter = values.has("--adapter") ? values.at("--adapter").text : "vga";
  const std::string& png = values.at("--png").text;
  // No terminal and no keys: the chart is drawn, never run.
  pc::Machine machine;
  pc::MachineScope scope(machine);
  try {
    const gfx::Framebuffer picture = chart::drawChartPicture(adapter, !values.has("--no-species"));
    if (int error = 0; !display::writePng(picture, png, &error))
      return outputError(command.name, png, error);
    return 0;
  } catch (const chart::GraphicsFailure& failure) {
    std::fputs(failure.line.c_str(), stdout);
    return failure.exitStatus;
  }
}

}  // namespace app
