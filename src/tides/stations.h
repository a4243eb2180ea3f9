#pragma once
// The built-in table of tide stations (generated at build time from the station extract in
// data/, see tools/gen_tide_stations.cpp) and the look-ups on it.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tides/prediction.h"

namespace tides {

/// Where a station's constants come from; each has its own licence (data/README.md).
enum class StationSource : uint8_t { Noaa, Ticon };

/// How a subordinate station's high and low waters follow those of its reference station:
/// later by the minutes, and the height times the ratio (or plus the metres), each given for
/// highs and for lows in thousandths.
struct WaterOffsets {
  int16_t highMinutes = 0;
  int16_t lowMinutes = 0;
  int32_t highHeightE3 = 1000;
  int32_t lowHeightE3 = 1000;
  bool ratio = true;  ///< false: the heights are metres added
};

/// One station of the generated table. Latitudes and longitudes are decimal degrees times
/// 100000, north and east positive. A reference station has its own constituents; a
/// subordinate one has none, and its waters are its reference station's with the offsets.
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
  int32_t reference;  ///< the index of a subordinate's reference station, else -1
  WaterOffsets offsets;

  double latitude() const { return latitudeE5 / 100000.0; }
  double longitude() const { return longitudeE5 / 100000.0; }
  bool hasDatum() const { return datum[0] != '\0'; }
  bool subordinate() const { return reference >= 0; }
};

/// Every station, in order of id.
std::span<const StationRow> stationRows();

/// The station's constants, ready for prediction (heights above its datum, or about mean sea
/// level when it gives none); a subordinate station's are its reference station's.
Harmonics harmonicsOf(const StationRow& station);

/// The reference station a subordinate follows; the station itself for a reference station.
const StationRow& predictedFrom(const StationRow& station);

/// The station's high and low waters from `from` to `to` (see extremesBetween): its own, or,
/// for a subordinate, its reference station's moved by the offsets.
std::vector<Extreme> stationWaters(const StationRow& station, UnixSeconds from, UnixSeconds to);

/// The station's heights at `count` instants `step` seconds apart from `from`: by its own
/// constituents, or, for a subordinate, along a half cosine from each water to the next.
std::vector<double> stationHeights(const StationRow& station, UnixSeconds from, int count,
                                   int step);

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
