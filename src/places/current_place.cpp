/*
 * Turns the selection held as three indices in the program state into names, coordinates and a
 * time zone. An area index equal to the region's area count stands for the user's special places,
 * so both the listing and the loading test for it before they index the area table.
 */
#include "places/current_place.h"

#include "places/special_places.h"
#include "state/app_state.h"

namespace places {

std::vector<std::string> placeListOf(int regionIndex, int areaIndex) {
  std::vector<std::string> names;
  const Region& region = placeDatabase().regions[regionIndex];
  if (areaIndex == region.areaCount()) {
    for (const Place& p : specialPlaces().inUse()) names.push_back(p.name);
  } else {
    for (const PlaceRow& row : region.areas[areaIndex].places) names.emplace_back(row.name);
  }
  return names;
}

void loadCurrentPlace() {
  state::AppState& state = state::appState();
  const Region& region = placeDatabase().regions[state.regionIndex];
  if (state.areaIndex == region.areaCount()) {
    const Place& special = specialPlaces().entries[state.placeIndex];
    state.areaName = SPECIAL_PLACES_LABEL;
    state.placeName = special.name;
    state.latitude = special.latitude;
    state.longitude = special.longitude;
    state.timeZone = special.timeZone;
    // The table lookup below must not run for a special selection, as its area index lies one past
    // the last area.
    return;
  }
  const Area& area = region.areas[state.areaIndex];
  const PlaceRow& row = area.places[state.placeIndex];
  state.areaName = area.name;
  state.placeName = row.name;
  state.latitude = row.latitude;
  state.longitude = row.longitude;
  state.timeZone = area.timeZone;
}

// The bounds themselves count as inside. Plain integer comparison works on degrees * 100 + minutes
// because minutes stay below 100: 39 degrees 59 minutes is 3959, just under 4000.
bool isOutOfState(int latitude, int longitude) {
  const PlaceDatabase& db = placeDatabase();
  return latitude > db.maxLatitude || latitude < db.minLatitude || longitude > db.maxLongitude ||
         longitude < db.minLongitude;
}

const char* stateName() {
  return placeDatabase().stateName;
}

}  // namespace places
