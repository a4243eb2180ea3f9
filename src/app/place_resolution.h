#pragma once
// The place a command line names: the built-in Illinois table first, then the world
// gazetteer; coordinates as people write them.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "export/forecast_json.h"
#include "places/place_database.h"
#include "world/world_search.h"

namespace app {

/// What the reports say of a place beyond its name and coordinates (exporter::PlaceFacts): for
/// a world place its region, country, population and IANA zone.
using PlaceOrigin = exporter::PlaceFacts;

/// A place found by its name.
struct NamedPlace {
  places::Place place;  ///< the name (in full for a world place), coordinates and zone hours
  PlaceOrigin origin;
  std::string note;  ///< one line for standard error, or empty (see resolvePlaceName)
};

/// A place name resolved, or one line saying why it names nothing.
struct PlaceNameLookup {
  std::optional<NamedPlace> found;
  std::string error;
};

/// The place a --place text names, in this order: the built-in table (NAME, "NAME, AREA",
/// "NAME, COUNTY"), then the world gazetteer ("NAME", "NAME, REGION", "NAME, COUNTRY", "NAME,
/// REGION, COUNTRY"; the most populous of several). Where a bare table name wins over a city of
/// 50,000 people or more elsewhere, the note says how to ask for that one. A text that names
/// nothing is an error listing up to five places of near names, each as a query that finds it. The
/// zone hours of a world place are its zone's standard time in `year`.
PlaceNameLookup resolvePlaceName(std::string_view text, int year);

/// A world place as the commands use it: its full name, coordinates rounded to whole arc
/// minutes, and its zone's standard time in `year` as whole hours west of UTC (rounded).
NamedPlace namedWorldPlace(const world::WorldPlace& place, int year);

/// Hours local standard time lags UTC in the zone in `year` (the lesser of its January and
/// July offsets), rounded to whole hours; nothing when the zone does not load.
std::optional<int> standardZoneHours(std::string_view zone, int year);

/// Degrees as the commands' packed angles: degrees * 100 + whole minutes, rounded, the sign
/// of the degrees.
int packedAngle(double degrees);

/// A point read from "LAT,LON" in decimal degrees: north and east positive, or with N, S, E
/// or W after the number ("52.52N,13.405E", "33.87S,151.21E").
struct Coordinates {
  double latitude = 0;
  double longitude = 0;
};

/// The point of an --at text, or nothing when it is not one (latitude beyond 90 degrees,
/// longitude beyond 180, a letter on the wrong axis, anything but the two numbers).
std::optional<Coordinates> parseCoordinates(std::string_view text);

/// How far --at looks for a gazetteer place to take the zone of.
inline constexpr double kZoneSearchKilometres = 200;

}  // namespace app
