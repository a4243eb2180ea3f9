#pragma once
// Applying a selection (region, area, place) to the program state, and the state's bounds.

#include <cstdint>
#include <string>
#include <vector>

#include "places/place_database.h"

namespace places {

// The area name a special selection shows.
inline constexpr const char* SPECIAL_PLACES_LABEL = "'Special' Places";

// The names the place level lists: the area's places in table order, or the special places'
// names when areaIndex equals the region's area count.
std::vector<std::string> placeListOf(int regionIndex, int areaIndex);

// Fills the area and place fields of the program state from its regionIndex, areaIndex and
// placeIndex; callers pass a valid selection.
void loadCurrentPlace();

// The state's box; the bounds themselves are inside.
bool isOutOfState(int latitude, int longitude);

const char* stateName();

}  // namespace places
