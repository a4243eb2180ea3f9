#pragma once
// The built-in gazetteer: regions, areas (a county or a letter range of one) and places, as
// constant data generated at build time from data/ (tools/gen_places.cpp).

#include <cstdint>
#include <span>
#include <string>

namespace places {

// Latitudes and longitudes outside the astronomy are degrees * 100 + whole minutes;
// latitude north positive, longitude west positive.
using AngleDM = int16_t;

struct PlaceRow {
  const char* name;  // at most 19 characters
  AngleDM latitude;
  AngleDM longitude;
};

struct Area {
  const char* name;  // at most 15 characters
  std::span<const PlaceRow> places;
  int16_t timeZone;  // hours local standard time lags UTC

  int16_t placeCount() const { return static_cast<int16_t>(places.size()); }
  // Indices count as the counts do; index is 0 .. placeCount() - 1.
  const PlaceRow& place(int index) const { return places[static_cast<std::size_t>(index)]; }
};

struct Region {
  const char* name;  // the first and the last county of the group joined by " - "
  std::span<const Area> areas;

  int16_t areaCount() const { return static_cast<int16_t>(areas.size()); }
  // index is 0 .. areaCount() - 1.
  const Area& area(int index) const { return areas[static_cast<std::size_t>(index)]; }
};

struct PlaceDatabase {
  std::span<const Region> regions;
  const char* stateName;
  AngleDM minLatitude;
  AngleDM maxLatitude;
  AngleDM minLongitude;
  AngleDM maxLongitude;

  int16_t regionCount() const { return static_cast<int16_t>(regions.size()); }
  // index is 0 .. regionCount() - 1.
  const Region& region(int index) const { return regions[static_cast<std::size_t>(index)]; }
};

// The pick lists show at most this many entries between their frame rows.
inline constexpr int MAX_LIST_ENTRIES = 23;

const PlaceDatabase& placeDatabase();

}  // namespace places

namespace places {

// Names of places of the user's own are at most this long.
inline constexpr int PLACE_NAME_WIDTH = 20;

// A named place with its coordinates: a special place of the user's, or a copy of a table row.
struct Place {
  std::string name;
  AngleDM latitude = 0;
  AngleDM longitude = 0;
  int16_t timeZone = 0;

  bool operator==(const Place&) const = default;
};

}  // namespace places
