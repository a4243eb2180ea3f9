#pragma once
// The generated station table (tools/gen_tide_stations.cpp writes its definition); read it
// through tides/stations.h.

#include <cstddef>

#include "tides/stations.h"

namespace tides::generated {

extern const StationRow kStationRows[];
extern const std::size_t kStationCount;
/// The stations' constituents, packed (see harmonicsOf).
extern const char kHarmonicBytes[];

}  // namespace tides::generated
