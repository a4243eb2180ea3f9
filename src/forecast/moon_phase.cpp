/*
 * Names the moon's phase from its illumination and whether that is growing, which for the chosen
 * day is read from the days either side.
 */
#include "forecast/moon_phase.h"

namespace forecast {

std::string_view moonPhaseName(double illumination, bool growing) {
  // New and Full ignore the direction, so they are settled first.
  if (illumination < 12.5) return "New";
  if (illumination >= 87.5) return "Full";
  if (illumination < 37.5) return growing ? "Waxing Crescent" : "Waning Crescent";
  if (illumination < 62.5) return growing ? "First Quarter" : "Last Quarter";
  return growing ? "Waxing Gibbous" : "Waning Gibbous";
}

std::string_view chosenDayPhase(const model::ChartDays& days) {
  return moonPhaseName(days[1].moonIllumination,
                       days[2].moonIllumination > days[0].moonIllumination);
}

}  // namespace forecast
