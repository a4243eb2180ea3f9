#pragma once
// Finding places of the world gazetteer by the names people type, and by coordinates.
//
// A query is "NAME", "NAME, REGION", "NAME, COUNTRY" or "NAME, REGION, COUNTRY": a region by
// its name or code ("Missouri", "MO"), a country by its ISO code or English name ("DE",
// "Germany"). Names compare folded (names/name_fold.h): case, accents and punctuation do not
// count. A text that is itself a place's whole name ("Poblacion, San Felipe") is that name.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/world_table.h"

namespace world {

/// The places the query names, most populous first, at most `limit` of them.
std::vector<WorldPlace> findPlaces(std::string_view query, std::size_t limit = 1000);

/// The most populous place the query names, if any.
std::optional<WorldPlace> findPlace(std::string_view query);

/// Places whose names come near a query that names none: names that begin with it, that differ
/// by a slip or two of spelling ("Tokio", "Berlni"), or that sound alike; the nearest kinds
/// first, the most populous first within a kind, the query's region or country (where it
/// names one) before others. At most `count`.
std::vector<WorldPlace> suggestPlaces(std::string_view query, std::size_t count = 5);

/// A place and how far it lies from a point.
struct NearPlace {
  WorldPlace place;
  double kilometres = 0;
};

/// The place nearest to the point (degrees, north and east positive) no farther than
/// `withinKilometres`, if any.
std::optional<NearPlace> nearestPlace(double latitude, double longitude, double withinKilometres);

/// A short query of the forms above that finds exactly this place, with its ASCII name: "NAME,
/// REGION" where the region's code is two letters ("Quincy, MA"), else "NAME, COUNTRY"
/// ("Berlin, DE"), else "NAME, REGION, COUNTRY"; "" when none gives it (a larger namesake in
/// the same region).
std::string queryFor(const WorldPlace& place);

}  // namespace world
