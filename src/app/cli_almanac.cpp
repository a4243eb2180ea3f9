#include <cstdio>

#include "app/commands.h"
#include "astro/almanac.h"
#include "astro/almanac_cli.h"
#include "astro/chart_time_base.h"
#include "shell/app_state.h"

namespace app {

int runAlmanacCommand(const Args& args) {
  const astro::AlmanacParse parsed = astro::parseAlmanacArgs(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "%s\n", parsed.error.c_str());
    return 2;
  }
  const astro::AlmanacRequest& r = parsed.request;
  if (r.help) {
    std::fputs(astro::almanacUsage().c_str(), stdout);
    return 0;
  }
  if (r.place) {
    // The place table's lookup fills latitude, longitude and zone here once it exists.
    std::fputs("finnowcast almanac: --place: place names are not available yet\n", stderr);
    return 2;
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
