#include "app/forecast_inputs.h"

#include <cerrno>

#include "app/command_error.h"
#include "astro/almanac.h"
#include "model/chart_time_base.h"
#include "pc/output_file.h"

namespace app {

exporter::ReportPlace reportPlace(const places::Place& place) {
  // A --name goes into text for the terminal and into calendar text, where control bytes
  // have no place: they are shown as the error lines show them.
  return {printable(place.name), place.latitude, place.longitude, place.timeZone};
}

forecast::ChartInputs chartInputs(const places::Place& place, int year, int month0, int day) {
  const model::ChartTimeBase base = model::chartTimeBase(year, month0, day);
  const astro::Observer observer{place.latitude, place.longitude, place.timeZone};
  return {astro::computeAlmanac(observer, year, month0, day, base.chartStart).days,
          base.chartStart};
}

int writeWholeFile(const std::string& path, std::string_view text) {
  pc::OutputFile file(path);
  if (file.ok() && file.write(text) && file.commit()) return 0;
  return file.error() != 0 ? file.error() : EIO;
}

}  // namespace app
