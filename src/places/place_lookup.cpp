#include "places/place_lookup.h"

#include <cctype>

namespace places {
namespace {

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

std::optional<PlaceMatch> firstNamed(std::string_view name, std::string_view areaName) {
  const PlaceDatabase& db = placeDatabase();
  for (int16_t r = 0; r < db.regionCount(); ++r) {
    const Region& region = db.region(r);
    for (int16_t a = 0; a < region.areaCount(); ++a) {
      const Area& area = region.area(a);
      if (!areaName.empty() && !sameText(area.name, areaName)) continue;
      for (int16_t p = 0; p < area.placeCount(); ++p) {
        const PlaceRow& row = area.place(p);
        if (!sameText(row.name, name)) continue;
        return PlaceMatch{r, a, p, area.name,
                          Place{row.name, row.latitude, row.longitude, area.timeZone}};
      }
    }
  }
  return std::nullopt;
}

bool namesArea(std::string_view text) {
  for (const Region& region : placeDatabase().regions)
    for (const Area& area : region.areas)
      if (sameText(area.name, text)) return true;
  return false;
}

}  // namespace

PlaceLookup findPlaceByName(std::string_view text) {
  const size_t comma = text.rfind(", ");
  if (comma != std::string_view::npos) {
    const std::string_view area = text.substr(comma + 2);
    if (namesArea(area)) {
      const std::string_view name = text.substr(0, comma);
      if (auto match = firstNamed(name, area)) return {std::move(match), {}};
      return {std::nullopt, "no place named \"" + std::string(name) + "\" in the area \"" +
                                std::string(area) + "\""};
    }
  }
  if (auto match = firstNamed(text, {})) return {std::move(match), {}};
  return {std::nullopt, "no place named \"" + std::string(text) + "\" in the place table"};
}

}  // namespace places
