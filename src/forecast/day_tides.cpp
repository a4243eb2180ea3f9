/*
 * Finds the tide station nearest a place and gathers its high and low waters for one day, with
 * helpers for height text and packed angles.
 */
#include "forecast/day_tides.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "tides/prediction.h"
#include "tides/stations.h"

namespace forecast {

// A height of -0.004 m rounds to negative zero, which adding 0.0 turns into plain zero.
std::string tideHeightText(double metres, bool feet, int width) {
  // Rounded first, so that a height just under zero is not shown as "-0.00".
  const double shown = std::round((feet ? metres / 0.3048 : metres) * 100.0) / 100.0 + 0.0;
  char text[48];
  std::snprintf(text, sizeof text, "%*.2f %s", width, shown, feet ? "ft" : "m");
  return text;
}

// Splits the magnitude so that the minutes take the sign of the degrees: -9124 gives 91 + 24/60,
// returned as -91.4.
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
