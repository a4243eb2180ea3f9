/*
 * Finds table places by their full name, ignoring case, optionally limited to an area or county
 * given after a comma. Both public functions split the text only if its tail names a known area,
 * and share one table walk: one returns every match, the other the first match or a message saying
 * what was not found.
 */
#include "places/place_lookup.h"

#include <cctype>
#include <vector>

namespace places {
namespace {

bool sameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // The casts matter because std::tolower is undefined for negative values, which a plain char
  // above 127 can have.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// The county of an area: its name without a letter range ("Adams" of "Adams A-K").
std::string_view countyOf(std::string_view area) {
  const std::size_t n = area.size();
  // For "Adams A-K" n is 9: the space is at 5, the dash at 7 and the capitals at 6 and 8, so the
  // first 5 characters remain. Requiring n > 4 keeps the indices in range and the county name
  // non-empty.
  if (n > 4 && area[n - 4] == ' ' && area[n - 2] == '-' &&
      std::isupper(static_cast<unsigned char>(area[n - 3])) &&
      std::isupper(static_cast<unsigned char>(area[n - 1])))
    return area.substr(0, n - 4);
  return area;
}

// True when the text names the area itself or its county.
bool namesAreaOrCounty(const Area& area, std::string_view text) {
  return sameText(area.name, text) || sameText(countyOf(area.name), text);
}

// Every place of that name (in the named area or county, when one is given), in table order,
// at most `limit`.
std::vector<PlaceMatch> allNamed(std::string_view name, std::string_view areaName,
                                 std::size_t limit) {
  std::vector<PlaceMatch> out;
  const PlaceDatabase& db = placeDatabase();
  for (int16_t r = 0; r < db.regionCount(); ++r) {
    const Region& region = db.region(r);
    for (int16_t a = 0; a < region.areaCount(); ++a) {
      const Area& area = region.area(a);
      // An empty area name switches this filter off.
      if (!areaName.empty() && !namesAreaOrCounty(area, areaName)) continue;
      for (int16_t p = 0; p < area.placeCount(); ++p) {
        const PlaceRow& row = area.place(p);
        if (!sameText(row.name, name)) continue;
        out.push_back(PlaceMatch{r, a, p, area.name,
                                 Place{row.name, row.latitude, row.longitude, area.timeZone}});
        // Tested after each addition, so a limit of 1 ends the walk at the first match, while the
        // largest size_t in effect means no limit.
        if (out.size() == limit) return out;
      }
    }
  }
  return out;
}

std::optional<PlaceMatch> firstNamed(std::string_view name, std::string_view areaName) {
  std::vector<PlaceMatch> found = allNamed(name, areaName, 1);
  if (found.empty()) return std::nullopt;
  return std::move(found.front());
}

bool namesArea(std::string_view text) {
  for (const Region& region : placeDatabase().regions)
    for (const Area& area : region.areas)
      if (namesAreaOrCounty(area, text)) return true;
  return false;
}

}  // namespace

std::vector<PlaceMatch> findPlacesByName(std::string_view text) {
  // The last comma is used, so a name may contain one itself. "Cairo, Alexander" splits at 5 into
  // "Cairo" and, from 7 on, "Alexander"; if the tail names no area, the whole text is searched as
  // a name.
  const size_t comma = text.rfind(", ");
  if (comma != std::string_view::npos && namesArea(text.substr(comma + 2))) {
    return allNamed(text.substr(0, comma), text.substr(comma + 2), static_cast<std::size_t>(-1));
  }
  return allNamed(text, {}, static_cast<std::size_t>(-1));
}

PlaceLookup findPlaceByName(std::string_view text) {
  const size_t comma = text.rfind(", ");
  if (comma != std::string_view::npos) {
    const std::string_view area = text.substr(comma + 2);
    if (namesArea(area)) {
      const std::string_view name = text.substr(0, comma);
      if (auto match = firstNamed(name, area)) return {std::move(match), {}};
      // Once the tail is a known area, a miss ends here; the whole text is not tried as a name.
      return {std::nullopt, "no place named \"" + std::string(name) + "\" in the area \"" +
                                std::string(area) + "\" of the place table"};
    }
  }
  if (auto match = firstNamed(text, {})) return {std::move(match), {}};
  return {std::nullopt, "no place named \"" + std::string(text) + "\" in the place table"};
}

}  // namespace places
