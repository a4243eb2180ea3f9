/*
 * Builds a WorldPlace from the embedded table by following the indices in a place record to its
 * country, region and time zone.
 */
#include "world/world_table.h"

#include <cstring>

#include "world/table_access.h"

namespace world {

std::size_t placeCount() {
  return detail::header().placeCount;
}

WorldPlace placeAt(std::uint32_t index) {
  const format::PlaceRecord r = detail::placeRecord(index);
  const format::CountryRecord c = detail::countryRecord(r.country);
  WorldPlace p;
  p.index = index;
  p.name = detail::text(r.name);
  p.asciiName = detail::text(r.asciiName);
  p.countryCode = detail::text(c.code);
  p.countryName = detail::text(c.name);
  // A place without a region keeps both region texts empty, and fullName then leaves that part
  // out.
  if (r.region != format::kNone) {
    const format::RegionRecord g = detail::regionRecord(r.region);
    p.regionCode = detail::text(g.code);
    p.regionName = detail::text(g.name);
  }
  p.timeZone = detail::text(detail::record<std::uint32_t>(detail::header().zones, r.zone));
  // Coordinates are stored as whole hundred-thousandths of a degree: 5252000 gives 52.52.
  p.latitude = r.latitudeE5 / 1e5;
  p.longitude = r.longitudeE5 / 1e5;
  p.population = r.population;
  return p;
}

std::string fullName(const WorldPlace& place) {
  std::string out(place.name);
  if (!place.regionName.empty()) out += ", " + std::string(place.regionName);
  out += ", " + std::string(place.countryName);
  return out;
}

}  // namespace world
