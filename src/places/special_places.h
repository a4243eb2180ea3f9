#pragma once
// The user's own places ("fishin holes"): up to 21, in the order they were added.

#include <array>
#include <cstdint>
#include <span>

#include "places/place_database.h"

namespace places {

inline constexpr int MAX_SPECIAL_PLACES = 21;
inline constexpr double MILES_TO_ARC_MINUTES = 0.86887;  // minutes of latitude per mile
inline constexpr double DEGREES_TO_RADIANS = 0.017453292519943295;

struct SpecialPlaces {
  std::array<Place, MAX_SPECIAL_PLACES> entries;
  int16_t count = 0;

  std::span<const Place> inUse() const { return {entries.data(), static_cast<size_t>(count)}; }
  bool full() const { return count >= MAX_SPECIAL_PLACES; }
  // index is 0 .. MAX_SPECIAL_PLACES - 1.
  Place& entry(int index) { return entries[static_cast<std::size_t>(index)]; }
  const Place& entry(int index) const { return entries[static_cast<std::size_t>(index)]; }
  // Appends a place; false when the list is full. Names are kept to PLACE_NAME_WIDTH.
  bool add(Place place);
  // Removes entry index; the later entries move down one.
  void remove(int index);
  void clear() { count = 0; }
};

// The list of the run: read from the profile, edited by the special-places dialog.
SpecialPlaces& specialPlaces();

// Moves an angle by a non-negative number of arc minutes, taken to the nearest whole minute:
// north or west for sign +1, south or east for sign -1.
AngleDM offsetAngleDM(AngleDM value, int sign, double arcMinutes);

// A place the given miles north (+1) or south (-1) and west (+1) or east (-1) of another, in
// its time zone; the longitude's minutes are widened for the new latitude. The name is left
// empty.
Place placeByMiles(const Place& from, int milesNorthSouth, int signNorth, int milesWestEast,
                   int signWest);

}  // namespace places
