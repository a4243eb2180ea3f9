#include <cstdio>

#include "app/commands.h"
#include "astro/almanac.h"
#include "astro/almanac_cli.h"
#include "chart/chart_time_base.h"
#include "places/place_lookup.h"
#include "state/app_state.h"

namespace app {

int runAlmanacCommand(const Args& args) {
  const astro::AlmanacParse parsed = astro::parseAlmanacArgs(args, state::appState().year);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  astro::AlmanacRequest r = parsed.request;
  if (r.help) {
    std::fputs(astro::almanacUsage(r.year).c_str(), stdout);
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

  const astro::Observer observer{*r.latitude, *r.longitude, *r.zone};
  const astro::Almanac almanac = astro::computeAlmanac(
      observer, r.year, r.month, r.day, chart::chartTimeBase(r.year, r.month, r.day).chartStart);
  const std::string text = r.json ? astro::formatAlmanacJson(r, almanac.days, almanac.flags)
                                  : astro::formatAlmanacTable(r, almanac.days, almanac.flags);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
