/*
 * Turns what a user typed for a place into coordinates and a zone. resolvePlaceName() tries the
 * built-in table first, then the world gazetteer, and finally answers with suggestions;
 * parseCoordinates() handles a latitude and longitude pair on its own. The table packs angles as
 * degrees * 100 + minutes with west positive, while the gazetteer uses decimal degrees with east
 * positive, so the sign of a longitude flips at each crossing.
 */
#include "app/place_resolution.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "pc/zone_clock.h"
#include "places/place_lookup.h"

namespace app {
namespace {

/// A place of the table and its world namesake count as one town within this distance.
constexpr double kSameTownKilometres = 25;
/// A namesake elsewhere is pointed out when it has at least this many people: a city someone
/// may well have meant, not every hamlet that shares a name with one of the table.
constexpr std::uint32_t kNotedNamesakePopulation = 50000;

// Commas go in from the right, so earlier insertions do not shift later positions: 1234567 becomes
// 1234,567 and then 1,234,567. Stopping at zero avoids a leading comma for 123456.
std::string withThousands(std::uint32_t n) {
  std::string digits = std::to_string(n);
  for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3)
    digits.insert(static_cast<std::size_t>(i), ",");
  return digits;
}

// Inverse of packedAngle() to the minute: 4151 is 41 + 51 / 60 = 41.85.
double degreesOf(int packed) {
  const int a = std::abs(packed);
  const double d = a / 100 + (a % 100) / 60.0;
  return packed < 0 ? -d : d;
}

/// The note for a bare table name that has a larger namesake in the world, or "".
std::string namesakeNote(std::string_view text, const places::PlaceMatch& table) {
  const std::optional<world::WorldPlace> other = world::findPlace(text);
  if (!other || other->population < kNotedNamesakePopulation) return {};
  // The table's longitude is west positive, the gazetteer's east positive.
  const std::optional<world::NearPlace> same = world::nearestPlace(
      degreesOf(table.place.latitude), -degreesOf(table.place.longitude), kSameTownKilometres);
  // The gazetteer's find is the table's own town, so there is nothing to point out.
  if (same && same->place.index == other->index) return {};
  const std::string query = world::queryFor(*other);
  // Without a query that leads to the other place the note would have no advice to give.
  if (query.empty()) return {};
  return "\"" + std::string(text) + "\" is " + table.place.name + ", " + table.areaName +
         " of the Illinois table; for " + world::fullName(*other) + " (" +
         withThousands(other->population) + " people) give --place \"" + query + "\"";
}

std::string suggestionText(std::string_view text) {
  const std::vector<world::WorldPlace> near = world::suggestPlaces(text, 5);
  std::string out = "no place named \"" + std::string(text) + "\"";
  if (near.empty()) return out + " in the Illinois table or the world gazetteer";
  out += "; did you mean ";
  for (std::size_t i = 0; i < near.size(); ++i) {
    if (i > 0) out += i + 1 == near.size() ? " or " : ", ";
    const std::string query = world::queryFor(near[i]);
    // When no query is available the plain name is shown instead, so the quotes are not left
    // empty.
    out += "\"" + (query.empty() ? std::string(near[i].asciiName) : query) + "\" (" +
           world::fullName(near[i]) + ")";
  }
  return out + "?";
}

/// A decimal number with an optional hemisphere letter after it; the sign of the letter
/// (N and E +1, S and W -1), 0 without one.
bool readDegrees(std::string_view text, double& value, char& letter) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  letter = 0;
  if (!text.empty() && std::isalpha(static_cast<unsigned char>(text.back()))) {
    // The letter is upper-cased here, so "88w" and "88W" are alike to the caller, which decides
    // whether the letter suits the axis.
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.back())));
    text.remove_suffix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  }
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

int packedAngle(double degrees) {
  // Rounding to whole minutes comes before the split, so minutes never reach 60: 39.999 degrees is
  // 2400 minutes and packs as 4000, not 3960.
  const long minutes = std::lround(std::fabs(degrees) * 60);
  const int packed = static_cast<int>(minutes / 60 * 100 + minutes % 60);
  return degrees < 0 ? -packed : packed;
}

std::optional<int> standardZoneHours(std::string_view zone, int year) {
  const std::optional<pc::ZoneClock> clock = pc::ZoneClock::load(zone);
  if (!clock) return std::nullopt;
  // Daylight saving moves clocks forward, so the smaller of the January and July offsets is taken
  // as standard time, which serves both hemispheres.
  const int january = clock->offsetSecondsAt(clock->instantOf(year, 1, 1, 12));
  const int july = clock->offsetSecondsAt(clock->instantOf(year, 7, 1, 12));
  const int east = std::min(january, july);
  // The result counts hours west of UTC: America/Chicago has -21600 seconds in January and -18000
  // in July, so the smaller gives 6.
  return -static_cast<int>(std::lround(east / 3600.0));
}

NamedPlace namedWorldPlace(const world::WorldPlace& place, int year) {
  NamedPlace named;
  named.place.name = world::fullName(place);
  named.place.latitude = static_cast<places::AngleDM>(packedAngle(place.latitude));
  named.place.longitude = static_cast<places::AngleDM>(packedAngle(-place.longitude));
  // A zone that cannot be loaded counts as 0 hours; its name is still passed on in origin.
  named.place.timeZone =
      static_cast<std::int16_t>(standardZoneHours(place.timeZone, year).value_or(0));
  named.origin = {true, std::string(place.regionName), std::string(place.countryName),
                  place.population, std::string(place.timeZone)};
  return named;
}

PlaceNameLookup resolvePlaceName(std::string_view text, int year) {
  const places::PlaceLookup table = places::findPlaceByName(text);
  if (table.match) {
    NamedPlace named{table.match->place, {}, {}};
    // A comma means the user already qualified the name, so only a bare one can earn a namesake
    // note.
    if (text.find(',') == std::string_view::npos) named.note = namesakeNote(text, *table.match);
    return {std::move(named), {}};
  }
  if (const std::optional<world::WorldPlace> place = world::findPlace(text))
    return {namedWorldPlace(*place, year), {}};
  return {std::nullopt, suggestionText(text)};
}

std::optional<Coordinates> parseCoordinates(std::string_view text) {
  const std::size_t comma = text.find(',');
  // Exactly one comma is accepted, which also rules out a decimal comma in either number.
  if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
    return std::nullopt;
  Coordinates c;
  char latLetter = 0;
  char lonLetter = 0;
  if (!readDegrees(text.substr(0, comma), c.latitude, latLetter) ||
      !readDegrees(text.substr(comma + 1), c.longitude, lonLetter))
    return std::nullopt;
  const auto apply = [](double& value, char letter, char plus, char minus) {
    if (letter == 0) return true;
    // A letter must belong to its axis and replaces the sign: "88W" becomes -88, while "-88W" and
    // a latitude of "41E" are refused.
    if ((letter != plus && letter != minus) || value < 0) return false;
    if (letter == minus) value = -value;
    return true;
  };
  if (!apply(c.latitude, latLetter, 'N', 'S') || !apply(c.longitude, lonLetter, 'E', 'W'))
    return std::nullopt;
  // The limits themselves are valid, so the poles and the 180th meridian pass.
  if (std::fabs(c.latitude) > 90 || std::fabs(c.longitude) > 180) return std::nullopt;
  return c;
}

}  // namespace app
