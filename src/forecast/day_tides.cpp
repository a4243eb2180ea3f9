#include "forecast/day_tides.h"

#include <cstdlib>

#include "tides/prediction.h"
#include "tides/stations.h"

namespace forecast {

double decimalDegrees(int packed) {
  const int magnitude = std::abs(packed);
  const double degrees = magnitude / 100 + (magnitude % 100) / 60.0;
  return packed < 0 ? -degrees : degrees;
}

std::optional<DayTides> dayTidesNear(double latitude, double longitude, std::time_t dayStart,
                                     std::time_t dayEnd) {
  const tides::NearStation near = tides::nearestStation(latitude, longitude);
  if (!near.station || near.distanceKm > kTideNearKm) return std::nullopt;
  const tides::StationRow& s = *near.station;
  DayTides day{s.id, s.name, s.datum, s.latitude(), s.longitude(), near.distanceKm, {}, false};
  for (const tides::Extreme& e : tides::stationWaters(s, dayStart, dayEnd))
    day.waters.push_back({static_cast<std::time_t>(e.at), e.height, e.high});
  return day;
}

}  // namespace forecast
