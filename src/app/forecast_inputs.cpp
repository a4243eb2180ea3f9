#include "app/forecast_inputs.h"

#include <cerrno>
#include <cstdlib>

#include "app/command_error.h"
#include "forecast/rating_rules.h"
#include "pc/output_file.h"
#include "pc/time_zone.h"

namespace app {

std::string ratingNote() {
  return forecast::ratingRuleText() + "\n";
}

exporter::ReportPlace reportPlace(const places::Place& place, const pc::ZoneClock& clock,
                                  const exporter::PlaceFacts& facts) {
  // A --name goes into text for the terminal and into calendar text, where control bytes
  // have no place: they are shown as the error lines show them.
  return {printable(place.name), place.latitude, place.longitude, place.timeZone, clock.name(),
          facts};
}

astro::Observer observerOf(const places::Place& place) {
  return {place.latitude, place.longitude, place.timeZone};
}

pc::ZoneClock forecastClock(const places::Place& place) {
  const char* tz = std::getenv("TZ");
  std::string name = tz == nullptr ? pc::kDefaultTimeZone : tz;
  if (!name.empty() && name.front() == ':') name.erase(0, 1);
  if (name.empty()) return pc::ZoneClock::fixedMinutesEast(0);
  if (std::optional<pc::ZoneClock> zone = pc::ZoneClock::load(name)) return *zone;
  return pc::ZoneClock::fixedMinutesEast(-60 * place.timeZone);
}

int writeWholeFile(const std::string& path, std::string_view text) {
  pc::OutputFile file(path);
  if (file.ok() && file.write(text) && file.commit()) return 0;
  return file.error() != 0 ? file.error() : EIO;
}

}  // namespace app
