#include <cstdio>

#include "app/commands.h"
#include "astro/almanac.h"
#include "app/almanac_cli.h"
#include "astro/chart_time_base.h"
#include "places/place_lookup.h"
#include "shell/app_state.h"

namespace app {

int runAlmanacCommand(const Args& args) {
  const astro::AlmanacParse parsed = astro::parseAlmanacArgs(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  astro::AlmanacRequest r = parsed.request;
  if (r.help) {
    std::fputs(astro::almanacUsage().c_str(), stdout);
    return 0;
  }
  if (r.place) {
    // A table place gives what --lat, --lon and --zone do not.
    const places::PlaceLookup found = places::findPlaceByName(*r.place);
    if (!found.match) {
      std::fprintf(stderr, "finnowcast almanac: --place: %s\n", found.error.c_str());
      return 2;
    }
    const places::Place& place = found.match->place;
    if (!r.latitude) r.latitude = place.latitude;
    if (!r.longitude) r.longitude = place.longitude;
    if (!r.zone) r.zone = place.timeZone;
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
