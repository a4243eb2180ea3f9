#include "app/forecast_inputs.h"

#include <cerrno>

#include "app/command_error.h"
#include "astro/almanac.h"
#include "chart/almanac_clock.h"
#include "forecast/rating_rules.h"
#include "model/chart_time_base.h"
#include "pc/output_file.h"

namespace app {

std::string ratingNote() {
  return forecast::ratingRuleText() + "\n";
}

exporter::ReportPlace reportPlace(const places::Place& place) {
  // A --name goes into text for the terminal and into calendar text, where control bytes
  // have no place: they are shown as the error lines show them.
  return {printable(place.name),
          place.latitude,
          place.longitude,
          place.timeZone,
          exporter::ReportPlace::kWholeHours,
          {}};
}

exporter::ReportPlace reportPlace(const places::Place& place, int zoneMinutes,
                                  const exporter::PlaceFacts& facts) {
  exporter::ReportPlace where = reportPlace(place);
  where.zoneMinutes = zoneMinutes;
  where.facts = facts;
  return where;
}

chart::ChartRequest headlessChartRequest(const DayInput& day) {
  chart::ChartRequest request = chartRequestFor(*day.place, day.year, day.date);
  if (day.clockChosen) request.clock = day.clock;
  if (day.clockChosen || day.zoneMinutes % 60 != 0) request.observer.zoneMinutes = day.zoneMinutes;
  request.almanac = chart::realAlmanac(request);  // on the clock just chosen
  return request;
}

exporter::ReportPlace reportPlace(const places::Place& place, int zoneMinutes,
                                  const pc::ZoneClock& clock, const exporter::PlaceFacts& facts) {
  exporter::ReportPlace where = reportPlace(place, zoneMinutes, facts);
  // A path or a POSIX rule is no zone name: only the offsets are known then.
  const std::string& name = clock.name();
  if (!name.empty() && name.front() != '/' && name.find(',') == std::string::npos)
    where.timeZone = name;
  else if (where.facts.timeZone == name)
    where.facts.timeZone.clear();  // as --tz gave it: no zone's name either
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
