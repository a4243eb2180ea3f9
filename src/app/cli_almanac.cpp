#include <cstdio>

#include "app/commands.h"
#include "astro/almanac.h"
#include "astro/almanac_cli.h"
#include "astro/chart_time_base.h"
#include "places/place_option.h"
#include "shell/app_state.h"

namespace app {

int runAlmanacCommand(const Args& arguments) {
  // --place NAME stands for --lat, --lon and --zone of a table place.
  Args args = arguments;
  const places::PlaceOption place = places::takePlaceOption(args, "almanac");
  if (!place.error.empty()) {
    std::fprintf(stderr, "%s\n", place.error.c_str());
    return 2;
  }
  astro::AlmanacParse parsed = astro::parseAlmanacArgs(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  astro::AlmanacRequest& r = parsed.request;
  if (r.help) {
    std::fputs(astro::almanacUsage().c_str(), stdout);
    std::fputs(
        "  or --place NAME   a place of the built-in table instead of --lat, --lon and "
        "--zone\n             (\"NAME, AREA\" picks one of several: \"Centerville, White\")\n",
        stdout);
    return 0;
  }
  if (place.match) {
    if (r.latitude || r.longitude || r.zone) {
      std::fputs("finnowcast almanac: --place: cannot be combined with --lat, --lon or --zone\n",
                 stderr);
      return 2;
    }
    r.latitude = place.match->place.latitude;
    r.longitude = place.match->place.longitude;
    r.zone = place.match->place.timeZone;
  }
  if (const std::string error = astro::checkPlaceComplete(r); !error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 2;
  }

  shell::AppState& state = shell::appState();
  state.latitude = static_cast<int16_t>(*r.latitude);
  state.longitude = static_cast<int16_t>(*r.longitude);
  state.timeZone = static_cast<int16_t>(*r.zone);
  state.month = static_cast<int16_t>(r.month);
  state.day = static_cast<int16_t>(r.day);

  astro::computeAlmanac(astro::chartTimeBase(r.month, r.day).chartStart);
  const std::string text =
      r.json ? astro::formatAlmanacJson(r, astro::dayEvents(), astro::daySearchFlags())
             : astro::formatAlmanacTable(r, astro::dayEvents(), astro::daySearchFlags());
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
