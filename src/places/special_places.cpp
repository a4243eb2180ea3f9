/*
 * Keeps the special places packed at the front of a fixed array, and works out new positions from
 * distances in miles. Angles are degrees times 100 plus minutes, so sums need a carry or borrow at
 * 60.
 */
#include "places/special_places.h"

#include <cmath>
#include <utility>

namespace places {

bool SpecialPlaces::add(Place place) {
  if (full()) return false;
  if (place.name.size() > static_cast<size_t>(PLACE_NAME_WIDTH))
    place.name.resize(PLACE_NAME_WIDTH);
  entry(count++) = std::move(place);
  return true;
}

void SpecialPlaces::remove(int index) {
  if (index < 0 || index >= count) return;
  // Closing the gap keeps entries 0 to count - 1 in use and in order.
  for (int i = index; i + 1 < count; ++i) entry(i) = entry(i + 1);
  --count;
  entry(count) = Place{};
}

SpecialPlaces& specialPlaces() {
  static SpecialPlaces places;
  return places;
}

AngleDM offsetAngleDM(AngleDM value, int sign, double arcMinutes) {
  int v = value;
  int m = static_cast<int>(std::floor(arcMinutes + 0.5));
  // Whole degrees go first, leaving 0 to 59 minutes: 4130 less 45 borrows to 4090, then gives
  // 4045; plus 45 gives 4175, carried to 4215.
  while (m > 59) {
    v += sign * 100;
    m -= 60;
  }
  if (sign < 0 && v % 100 < m) v -= 40;  // borrow a degree as 60 minutes
  v += sign * m;
  if (v % 100 > 59) v += 40;  // carry 60 minutes into a degree
  return static_cast<AngleDM>(v);
}

Place placeByMiles(const Place& from, int milesNorthSouth, int signNorth, int milesWestEast,
                   int signWest) {
  Place e;
  e.latitude = offsetAngleDM(from.latitude, signNorth, milesNorthSouth * MILES_TO_ARC_MINUTES);
  const double phi = (e.latitude / 100 + (e.latitude % 100) / 60.0) * DEGREES_TO_RADIANS;
  e.longitude =
      offsetAngleDM(from.longitude, signWest, milesWestEast * MILES_TO_ARC_MINUTES / std::cos(phi));
  e.timeZone = from.timeZone;
  return e;
}

}  // namespace places
