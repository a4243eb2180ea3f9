#pragma once
// The high and low waters of a local day beside its solunar table, for places near a tide
// station.

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace forecast {

/// A station farther than this from a place is not shown beside the place's days (the tides
/// command still uses it, with a warning, up to kTideReachKm).
inline constexpr double kTideNearKm = 50.0;
inline constexpr double kTideReachKm = 200.0;

/// The line every output with tides carries.
inline constexpr const char* kNotForNavigation =
    "Predicted astronomical tides only, not for navigation.";

/// One high or low water.
struct TideWater {
  std::time_t at = 0;
  double height = 0;  ///< metres above the station's datum
  bool high = false;
};

/// The day's waters at the station nearest the place.
struct DayTides {
  std::string stationId;
  std::string stationName;
  std::string datum;  ///< the chart datum, or "" when heights are about mean sea level
  double latitude = 0, longitude = 0;  ///< decimal degrees, north and east positive
  double distanceKm = 0;
  std::vector<TideWater> waters;  ///< in time order, each in [dayStart, dayEnd)
  bool feet = false;              ///< the text shows heights in feet
};

/// A height as the tide texts show it: "1.23 m" or "4.04 ft", rounded to hundredths (never
/// "-0.00"), right-aligned in `width` characters.
std::string tideHeightText(double metres, bool feet, int width = 0);

/// Decimal degrees of a packed angle (degrees * 100 + minutes).
double decimalDegrees(int packed);

/// The waters of [dayStart, dayEnd) at the station nearest the point (decimal degrees, north
/// and east positive), or nothing when none lies within kTideNearKm.
std::optional<DayTides> dayTidesNear(double latitude, double longitude, std::time_t dayStart,
                                     std::time_t dayEnd);

}  // namespace forecast
