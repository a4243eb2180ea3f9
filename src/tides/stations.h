#pragma once
// The built-in table of tide stations (generated at build time from the station extract in
// data/, see tools/gen_tide_stations.cpp) and the look-ups on it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "tides/prediction.h"

namespace tides {

/// Where a station's constants come from; each has its own licence (data/README.md).
enum class StationSource : uint8_t { Noaa, Ticon };

/// One station of the generated table. Latitudes and longitudes are decimal degrees times
/// 100000, north and east positive.
struct StationRow {
  const char* id;     ///< "noaa/9447130"
  const char* name;   ///< UTF-8
  const char* zone;   ///< the IANA zone of the station's coast, or ""
  const char* datum;  ///< the chart datum heights are given from ("MLLW", "LAT"), or "" for none
  int32_t latitudeE5;
  int32_t longitudeE5;
  int32_t meanLevelMm;  ///< mean sea level above the datum, millimetres (0 without a datum)
  uint32_t firstHarmonic;
  uint16_t harmonicCount;
  StationSource source;

  double latitude() const { return latitudeE5 / 100000.0; }
  double longitude() const { return longitudeE5 / 100000.0; }
  bool hasDatum() const { return datum[0] != '\0'; }
};

/// Every station, in order of id.
std::span<const StationRow> stationRows();

/// The station's constants, ready for prediction (heights above its datum, or about mean sea
/// level when it gives none).
Harmonics harmonicsOf(const StationRow& station);

/// The station of an id ("noaa/9447130"), or nothing.
const StationRow* findStation(std::string_view id);

/// The great-circle distance in kilometres between two points given in decimal degrees.
double distanceKm(double latitude1, double longitude1, double latitude2, double longitude2);

/// A station and how far it lies from a point.
struct NearStation {
  const StationRow* station = nullptr;
  double distanceKm = 0;
};

/// The station nearest a point (decimal degrees, north and east positive).
NearStation nearestStation(double latitude, double longitude);

/// The name of a source, as its attribution gives it.
std::string_view sourceName(StationSource source);

}  // namespace tides
