// finnowcast print: the forecast chart drawn without a terminal and printed into a file, as the
// chosen printer model would receive it on its port.

#include <cstdio>
#include <optional>
#include <string>

#include "app/cli_args.h"
#include "app/commands.h"
#include "chart/chart_entry.h"
#include "pc/machine.h"
#include "pc/output_file.h"
#include "places/place_lookup.h"
#include "print/print_chart.h"
#include "print/printer_models.h"
#include "state/app_state.h"

namespace app {

namespace {

struct PrintOptions {
  std::string place;
  int month = -1, day = 0;
  int model = -1;
  std::string output;
  std::string adapter = "vga";
};

int fail(std::string message) {
  return commandError("print", std::move(message));
}

// An error line, or empty when the options are complete.
std::string parse(const Args& args, PrintOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a != "--place" && a != "--date" && a != "--model" && a != "--output" && a != "--adapter")
      return "unknown option " + quoted(a);
    if (i + 1 >= args.size()) return "missing value after " + a;
    const std::string& v = args[++i];
    if (a == "--place") {
      o.place = v;
    } else if (a == "--date") {
      if (!parseMonthDay(v, o.month, o.day))
        return "--date wants MM-DD of a day in the year, not " + quoted(v);
    } else if (a == "--model") {
      const auto m = wholeNumber(v, 0, print::kPrinterModelCount - 1);
      if (!m) return "--model wants a printer number 0..123, not " + quoted(v);
      o.model = *m;
    } else if (a == "--output") {
      o.output = v;
    } else if (v != "vga" && v != "ega" && v != "cga") {
      return "--adapter is vga, ega or cga, not " + quoted(v);
    } else {
      o.adapter = v;
    }
  }
  if (o.place.empty()) return "the place is missing (--place NAME)";
  if (o.month < 0) return "the date is missing (--date MM-DD)";
  if (o.model < 0) return "the printer is missing (--model 0..123)";
  if (o.output.empty()) return "the output file is missing (--output FILE)";
  return {};
}

}  // namespace

int runPrintCommand(const Args& args) {
  PrintOptions options;
  if (const std::string error = parse(args, options); !error.empty()) return fail(error);

  const places::PlaceLookup found = places::findPlaceByName(options.place);
  if (!found.match) return fail(found.error);
  state::AppState& app = state::appState();
  app.latitude = found.match->place.latitude;
  app.longitude = found.match->place.longitude;
  app.timeZone = found.match->place.timeZone;
  app.placeName = found.match->place.name;
  app.month = static_cast<int16_t>(options.month);
  app.day = static_cast<int16_t>(options.day);

  // No terminal and no keys: the chart is drawn, never run.
  pc::Machine machine;
  pc::MachineScope scope(machine);
  gfx::Framebuffer picture;
  try {
    picture = chart::drawChartPicture(options.adapter, true);
  } catch (const chart::GraphicsFailure& failure) {
    std::fputs(failure.line.c_str(), stdout);
    return failure.exitStatus;
  }
  // The stream goes to a temporary file that replaces the output only when it is complete.
  pc::OutputFile output(options.output);
  if (!output.ok()) return fail("cannot create " + quoted(options.output));
  if (const uint16_t error = print::printScreenTo(picture, options.model, output); error != 0) {
    std::fprintf(stderr, "finnowcast print: the printer stream is incomplete (error %u)\n",
                 static_cast<unsigned>(error));
    return 1;
  }
  if (!output.commit()) return fail("cannot write " + quoted(options.output));
  return 0;
}

}  // namespace app
