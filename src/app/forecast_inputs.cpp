#include "app/forecast_inputs.h"

#include <cerrno>

#include "app/command_error.h"
#include "astro/almanac.h"
#include "chart/almanac_clock.h"
#include "chart/chart_time_base.h"
#include "pc/output_file.h"

namespace app {

exporter::ReportPlace reportPlace(const places::Place& place) {
  // A --name goes into text for the terminal and into calendar text, where control bytes
  // have no place: they are shown as the error lines show them.
  return {printable(place.name), place.latitude, place.longitude, place.timeZone};
}

forecast::ChartInputs chartInputs(const astro::Observer& observer, const pc::ZoneClock& clock,
                                  int year, int month0, int day) {
  const chart::ChartTimeBase base = chart::chartTimeBase(clock, year, month0, day);
  const astro::AlmanacClock almanacClock =
      chart::zoneAlmanacClock(clock, observer, year, month0, day, base.chartStart);
  return {astro::computeAlmanac(observer, year, month0, day, almanacClock).days, base.chartStart,
          clock};
}

exporter::ReportPlace reportPlace(const places::Place& place, int zoneMinutes,
                                  const exporter::PlaceFacts& facts) {
  exporter::ReportPlace where = reportPlace(place);
  where.zoneMinutes = zoneMinutes;
  where.facts = facts;
  return where;
}

astro::Observer observerOf(const places::Place& place, int zoneMinutes) {
  return {place.latitude, place.longitude, zoneMinutes};
}

int writeWholeFile(const std::string& path, std::string_view text) {
  pc::OutputFile file(path);
  if (file.ok() && file.write(text) && file.commit()) return 0;
  return file.error() != 0 ? file.error() : EIO;
}

}  // namespace app
