#pragma once
// Finding a table place by its name, for the command line.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "places/place_database.h"

namespace places {

struct PlaceMatch {
  int16_t regionIndex = 0;
  int16_t areaIndex = 0;
  int16_t placeIndex = 0;
  std::string areaName;
  Place place;  // name, coordinates and the area's time zone
};

struct PlaceLookup {
  std::optional<PlaceMatch> match;
  std::string error;  // one line, when nothing matches
};

// "NAME" gives the first place of that name in table order; "NAME, AREA" the place of that
// name in the area, and "NAME, COUNTY" the first of that name in the county's areas ("Quincy,
// Adams" for the area "Adams A-K"). The text after the last ", " counts as an area only when it
// names one, so "Hills, Lake in the" is a name. Names and areas compare without regard to case.
PlaceLookup findPlaceByName(std::string_view text);

// Every place the text names by the same rules, in table order (the first is
// findPlaceByName's); empty when it names none.
std::vector<PlaceMatch> findPlacesByName(std::string_view text);

}  // namespace places
