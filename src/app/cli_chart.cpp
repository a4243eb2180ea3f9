// finnowcast chart: the forecast chart drawn without a terminal and written as a PNG file.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/cli_args.h"
#include "app/commands.h"
#include "chart/chart_entry.h"
#include "display/png_file.h"
#include "pc/machine.h"
#include "places/place_lookup.h"
#include "state/app_state.h"

namespace app {

namespace {

struct ChartOptions {
  std::string place;
  std::optional<int> latitude, longitude;
  int zone = 6;
  std::string name;
  int month = -1, day = 0;
  std::string png;
  std::string adapter = "vga";
  bool noSpecies = false;
};

int fail(std::string message) {
  return commandError("chart", std::move(message));
}

// Degrees * 100 + minutes, minutes below 60.
std::optional<int> parseAngle(const std::string& text, int maxDegrees) {
  const auto v = wholeNumber(text, -maxDegrees * 100, maxDegrees * 100);
  if (!v || std::abs(*v) % 100 >= 60) return std::nullopt;
  return v;
}

// Returns an error message, or empty when the options are complete.
std::string parse(const Args& args, ChartOptions& o) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--no-species") {
      o.noSpecies = true;
      continue;
    }
    static constexpr std::string_view kValued[] = {"--place", "--lat",  "--lon", "--zone",
                                                   "--name",  "--date", "--png", "--adapter"};
    if (std::find(std::begin(kValued), std::end(kValued), a) == std::end(kValued))
      return "unknown option " + quoted(a);
    if (i + 1 >= args.size()) return "missing value after " + a;
    const std::string& v = args[++i];
    if (a == "--place") {
      o.place = v;
    } else if (a == "--lat") {
      o.latitude = parseAngle(v, 90);
      if (!o.latitude) return "--lat wants degrees*100+minutes, e.g. 3952, not " + quoted(v);
    } else if (a == "--lon") {
      o.longitude = parseAngle(v, 180);
      if (!o.longitude) return "--lon wants degrees*100+minutes west, e.g. 9112, not " + quoted(v);
    } else if (a == "--zone") {
      const auto z = wholeNumber(v, -12, 12);
      if (!z) return "--zone wants hours behind UTC (-12..12), not " + quoted(v);
      o.zone = *z;
    } else if (a == "--name") {
      if (v.size() > 20) return "--name is limited to 20 characters";
      o.name = v;
    } else if (a == "--date") {
      if (!parseMonthDay(v, o.month, o.day))
        return "--date wants MM-DD of a day in the year, not " + quoted(v);
    } else if (a == "--png") {
      o.png = v;
    } else if (a == "--adapter") {
      if (v != "vga" && v != "ega" && v != "cga")
        return "--adapter is vga, ega or cga, not " + quoted(v);
      o.adapter = v;
    }
  }
  if (!o.place.empty() && (o.latitude || o.longitude))
    return "--place and --lat/--lon exclude each other";
  if (o.place.empty() && (!o.latitude || !o.longitude))
    return "the place is missing (--place NAME, or --lat and --lon)";
  if (o.month < 0) return "the date is missing (--date MM-DD)";
  if (o.png.empty()) return "the output file is missing (--png FILE)";
  return {};
}

}  // namespace

int runChartCommand(const Args& args) {
  ChartOptions options;
  if (const std::string error = parse(args, options); !error.empty()) return fail(error);

  state::AppState& app = state::appState();
  if (!options.place.empty()) {
    const places::PlaceLookup found = places::findPlaceByName(options.place);
    if (!found.match) return fail(found.error);
    app.latitude = found.match->place.latitude;
    app.longitude = found.match->place.longitude;
    app.timeZone = found.match->place.timeZone;
    app.placeName = options.name.empty() ? found.match->place.name : options.name;
  } else {
    app.latitude = static_cast<int16_t>(*options.latitude);
    app.longitude = static_cast<int16_t>(*options.longitude);
    app.timeZone = static_cast<int16_t>(options.zone);
    app.placeName = options.name;
  }
  app.month = static_cast<int16_t>(options.month);
  app.day = static_cast<int16_t>(options.day);

  // No terminal and no keys: the chart is drawn, never run.
  pc::Machine machine;
  pc::MachineScope scope(machine);
  try {
    const gfx::Framebuffer picture = chart::drawChartPicture(options.adapter, !options.noSpecies);
    if (!display::writePng(picture, options.png)) return fail("cannot write " + options.png);
    return 0;
  } catch (const chart::GraphicsFailure& failure) {
    std::fputs(failure.line.c_str(), stdout);
    return failure.exitStatus;
  }
}

}  // namespace app
