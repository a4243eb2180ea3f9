// finnowcast almanac: the sun and moon times of the four days around a date, as a table or JSON.

#include <cstdio>

#include "app/almanac_report.h"
#include "app/command_error.h"
#include "app/command_inputs.h"
#include "app/commands.h"
#include "astro/almanac.h"
#include "chart/chart_time_base.h"
#include "state/app_state.h"

namespace app {

const Command& almanacCommand() {
  static const Command kCommand{
      "almanac",
      "Sun and moon rise and set, the moon's illumination and nearness: the day before the date, "
      "the date and the two days after it.",
      {
          textOption("--place", "NAME", "a place of the built-in table: NAME or \"NAME, AREA\"", 1,
                     80),
          angleOption("--lat", "DDMM", "latitude, degrees*100+minutes, north positive (3952)", 90),
          angleOption("--lon", "DDDMM", "longitude, degrees*100+minutes, west positive (9112)",
                      180),
          // East of -9.6 or west of +14.4 hours the four records would not be consecutive days.
          numberOption("--zone", "HOURS", "hours local standard time lags UTC (6 for US Central)",
                       -9, 14),
          monthDayOption("--date", "month and day, one or two digits each (6-21 or 06-21)")
              .mandatory(),
          flagOption("--json", "write JSON instead of a table"),
      },
      "Without --place, --lat, --lon and --zone are needed; beside --place they replace the "
      "place's own.\n"
      "Daylight saving time follows the TZ environment variable.\n"};
  return kCommand;
}

int runAlmanac(const OptionValues& values) {
  const Command& command = almanacCommand();
  const int year = state::appState().year;
  const DateInput date = commandDate(values, year);
  if (!date.date) return commandError(command.name, date.error);
  const PlaceInput place = commandPlace(values);
  if (!place.place) return commandError(command.name, place.error);

  const places::Place& p = *place.place;
  const MonthDay d = *date.date;
  const astro::Almanac almanac =
      astro::computeAlmanac(astro::Observer{p.latitude, p.longitude, p.timeZone}, year, d.month0,
                            d.day, chart::chartTimeBase(year, d.month0, d.day).chartStart);
  const AlmanacQuery query{p.latitude, p.longitude, p.timeZone, year, d.month0, d.day};
  const std::string text = values.has("--json")
                               ? formatAlmanacJson(query, almanac.days, almanac.flags)
                               : formatAlmanacTable(query, almanac.days, almanac.flags);
  std::fputs(text.c_str(), stdout);
  return 0;
}

}  // namespace app
