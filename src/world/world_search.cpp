/*
 * Finds gazetteer places by name or by position, reading records straight from the embedded table.
 * Names are compared folded: findPlaces looks up an exact key and filters the hits by the region
 * or country after the commas, while suggestPlaces scans the keys and ranks near misses.
 * nearestPlace walks the latitude index, and queryFor tests the queries it builds by running them
 * through findPlace. The look-ups by exact key and by latitude depend on the table's sort orders.
 */
#include "world/world_search.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <limits>
#include <tuple>

#include "names/name_fold.h"
#include "names/sound_code.h"
#include "world/table_access.h"

namespace world {
namespace {

using detail::header;
using detail::nameKey;
using detail::text;

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

/// The keys [first, last) whose folded name is `folded`.
std::pair<std::uint32_t, std::uint32_t> keyRange(std::string_view folded) {
  // Binary search for the first key not less than folded, so the keys must be sorted in the byte
  // order string_view compares by. An absent name gives an empty range, first == last, which
  // findPlaces tests for.
  const std::uint32_t n = header().keyCount;
  std::uint32_t lo = 0;
  std::uint32_t hi = n;
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (text(nameKey(mid).key) < folded)
      lo = mid + 1;
    else
      hi = mid;
  }
  std::uint32_t end = lo;
  while (end < n && text(nameKey(end).key) == folded) ++end;
  return {lo, end};
}

/// What the qualifiers of a query allow: for each country and region whether it is named.
struct Qualifiers {
  bool any = false;             ///< the query had qualifiers
  bool valid = true;            ///< each qualifier names some region or country
  std::vector<bool> regionOk;   ///< by region index
  std::vector<bool> countryOk;  ///< by country index (only when the country alone qualifies)
  bool needsRegionAndCountry = false;
  std::vector<bool> regionOfCountryOk;

  // The flag any must be tested first, as a default-made Qualifiers has empty vectors. With one
  // qualifier a place passes by its region or by its country, so a word that names both a region
  // and a country admits the places of either.
  bool allows(const format::PlaceRecord& r) const {
    if (!any) return true;
    const bool region = r.region != format::kNone && regionOk[r.region];
    if (needsRegionAndCountry) return region && countryOk[r.country];
    return region || countryOk[r.country];
  }
};

bool namesCountry(std::uint32_t country, std::string_view folded) {
  const std::string_view names = text(detail::countryRecord(country).foldedNames);
  // The bars let only whole names match: "german" is not found in "|de|germany|".
  const std::string needle = "|" + std::string(folded) + "|";
  return names.find(needle) != std::string_view::npos;
}

bool namesRegion(std::uint32_t region, std::string_view folded) {
  const format::RegionRecord g = detail::regionRecord(region);
  return text(g.foldedCode) == folded || text(g.foldedName) == folded;
}

/// The qualifiers of `parts` (after the name): one names a region or a country, two a region
/// and its country.
Qualifiers readQualifiers(const std::vector<std::string>& parts) {
  Qualifiers q;
  const format::Header& h = header();
  q.regionOk.assign(h.regionCount, false);
  q.countryOk.assign(h.countryCount, false);
  if (parts.size() < 2) return q;
  q.any = true;
  bool found = false;
  if (parts.size() == 2) {
    for (std::uint32_t g = 0; g < h.regionCount; ++g)
      if (namesRegion(g, parts[1])) q.regionOk[g] = found = true;
    for (std::uint32_t c = 0; c < h.countryCount; ++c)
      if (namesCountry(c, parts[1])) q.countryOk[c] = found = true;
    q.valid = found;
    return q;
  }
  q.needsRegionAndCountry = true;
  bool regionFound = false;
  for (std::uint32_t c = 0; c < h.countryCount; ++c)
    if (namesCountry(c, parts[2])) q.countryOk[c] = found = true;
  // Regions are marked whatever their country. Since allows() then asks for both, "16" with "de"
  // keeps only places whose region is coded 16 and whose country is Germany.
  for (std::uint32_t g = 0; g < h.regionCount; ++g)
    if (namesRegion(g, parts[1])) q.regionOk[g] = regionFound = true;
  q.valid = found && regionFound && parts.size() == 3;
  return q;
}

/// The query split at its commas, each part folded; the first part is the name.
std::vector<std::string> foldedParts(std::string_view query) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = query.find(',', start);
    // After the last comma, comma is npos and the length runs past the end, which substr cuts to
    // what is left. A query without commas gives one part.
    parts.push_back(names::foldName(trimmed(query.substr(start, comma - start))));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

/// The optimal-alignment edit distance of a and b (insertions, deletions, substitutions and
/// swaps of neighbours), or limit + 1 when it is above limit.
int editDistance(std::string_view a, std::string_view b, int limit) {
  const int n = static_cast<int>(a.size());
  const int m = static_cast<int>(b.size());
  // An insertion or deletion changes the length by one, so the distance cannot be less than the
  // difference in length.
  if (std::abs(n - m) > limit) return limit + 1;
  // Three rows of the table, each m + 1 long.
  std::vector<int> before(static_cast<std::size_t>(m + 1)), previous(before.size()),
      current(before.size());
  for (int j = 0; j <= m; ++j) previous[static_cast<std::size_t>(j)] = j;
  const auto at = [](std::vector<int>& row, int j) -> int& {
    return row[static_cast<std::size_t>(j)];
  };
  for (int i = 1; i <= n; ++i) {
    at(current, 0) = i;
    int rowBest = i;
    for (int j = 1; j <= m; ++j) {
      const char ca = a[static_cast<std::size_t>(i - 1)];
      const char cb = b[static_cast<std::size_t>(j - 1)];
      int d = std::min(
          {at(previous, j) + 1, at(current, j - 1) + 1, at(previous, j - 1) + (ca == cb ? 0 : 1)});
      // A swap of neighbours costs one step from two rows back: "pairs" to "paris" is 1, not 2.
      if (i > 1 && j > 1 && ca == b[static_cast<std::size_t>(j - 2)] &&
          a[static_cast<std::size_t>(i - 2)] == cb)
        d = std::min(d, at(before, j - 2) + 1);
      at(current, j) = d;
      rowBest = std::min(rowBest, d);
    }
    // A row's least value is at most one above that of the row before, so once a whole row is over
    // the limit, even a swap reaching two rows back cannot get under it again.
    if (rowBest > limit) return limit + 1;
    std::swap(before, previous);
    std::swap(previous, current);
  }
  // The rotation has left the last finished row in previous; for an empty a that is still the
  // first row, which gives m.
  return std::min(at(previous, m), limit + 1);
}

double kilometresBetween(double lat1, double lon1, double lat2, double lon2) {
  constexpr double kRadians = 3.14159265358979323846 / 180.0;
  constexpr double kEarthRadiusKm = 6371.0;
  const double dLat = (lat2 - lat1) * kRadians;
  const double dLon = (lon2 - lon1) * kRadians;
  const double s = std::sin(dLat / 2) * std::sin(dLat / 2) +
                   std::cos(lat1 * kRadians) * std::cos(lat2 * kRadians) * std::sin(dLon / 2) *
                       std::sin(dLon / 2);
  return 2 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(s)));
}

}  // namespace

std::vector<WorldPlace> findPlaces(std::string_view query, std::size_t limit) {
  std::vector<WorldPlace> out;
  const std::string whole = names::foldName(query);
  if (whole.empty()) return out;
  auto [first, last] = keyRange(whole);
  Qualifiers q;
  // Commas separate qualifiers only when the whole query matches no key; otherwise q stays at its
  // defaults and allows every hit.
  if (first == last) {
    const std::vector<std::string> parts = foldedParts(query);
    if (parts.size() < 2 || parts.size() > 3 || parts[0].empty()) return out;
    q = readQualifiers(parts);
    if (!q.valid) return out;
    std::tie(first, last) = keyRange(parts[0]);
  }
  // The limit counts places that pass the qualifiers, not keys read. Keys of one name run from the
  // most populous down, so the cut drops the smallest places.
  for (std::uint32_t k = first; k < last && out.size() < limit; ++k) {
    const std::uint32_t place = nameKey(k).place;
    if (q.allows(detail::placeRecord(place))) out.push_back(placeAt(place));
  }
  return out;
}

std::optional<WorldPlace> findPlace(std::string_view query) {
  std::vector<WorldPlace> found = findPlaces(query, 1);
  if (found.empty()) return std::nullopt;
  return found.front();
}

std::vector<WorldPlace> suggestPlaces(std::string_view query, std::size_t count) {
  const std::vector<std::string> parts = foldedParts(query);
  const std::string& name = parts.front();
  if (name.empty() || count == 0) return {};
  // Unlike in findPlaces, unusable qualifiers do not end the search: with more than three parts,
  // or a qualifier that names nothing, the ranking goes on without them.
  const Qualifiers q = parts.size() <= 3 ? readQualifiers(parts) : Qualifiers{};

  // Kinds, nearest first: 0 begins with the name or one slip away, 1 two slips away, 2 sounds
  // alike. A place outside the query's region or country ranks three kinds later.
  struct Candidate {
    int kind;
    std::uint32_t population;
    std::uint32_t place;
  };
  std::vector<Candidate> candidates;
  const int slips = name.size() <= 4 ? 1 : 2;
  const std::string code = names::soundexCode(name);
  const std::uint16_t packed = format::packSoundCode(code.c_str());
  const format::Header& h = header();
  // The least kind found so far for each place, as several keys can lead to one place; the maximum
  // marks a place not matched.
  std::vector<int> best(h.placeCount, std::numeric_limits<int>::max());
  const auto consider = [&](std::uint32_t place, int kind) {
    const format::PlaceRecord r = detail::placeRecord(place);
    // Kinds 0 to 2 become 3 to 5, so a place that only sounds alike inside the named region still
    // comes before an exact name outside it.
    if (q.any && q.valid && !q.allows(r)) kind += 3;
    if (kind < best[place]) best[place] = kind;
  };
  for (std::uint32_t k = 0; k < h.keyCount; ++k) {
    const format::NameKey key = nameKey(k);
    const std::string_view candidate = text(key.key);
    // A name under three bytes is not tried as a prefix and has to match by edit distance. A
    // prefix match already has the best kind, so the distance is not computed for it.
    if (name.size() >= 3 && names::startsWithFolded(candidate, name)) {
      consider(key.place, 0);
      continue;
    }
    const int d = editDistance(name, candidate, slips);
    if (d <= slips) consider(key.place, d <= 1 ? 0 : 1);
  }
  // kNone also marks places without a sound code, so comparing with it would match all of those.
  if (packed != format::kNone) {
    for (std::uint32_t p = 0; p < h.placeCount; ++p)
      if (detail::placeRecord(p).soundCode == packed) consider(p, 2);
  }
  for (std::uint32_t p = 0; p < h.placeCount; ++p)
    if (best[p] != std::numeric_limits<int>::max())
      candidates.push_back({best[p], detail::placeRecord(p).population, p});
  // The index settles the last ties, so the order is fixed although std::sort is not stable.
  std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
    if (a.kind != b.kind) return a.kind < b.kind;
    if (a.population != b.population) return a.population > b.population;
    return a.place < b.place;
  });
  std::vector<WorldPlace> out;
  for (const Candidate& c : candidates) {
    if (out.size() == count) break;
    out.push_back(placeAt(c.place));
  }
  return out;
}

std::optional<NearPlace> nearestPlace(double latitude, double longitude, double withinKilometres) {
  const format::Header& h = header();
  // One degree of latitude is at least 110.5 km anywhere: the band that can hold the answer.
  const double band = withinKilometres / 110.5;
  const auto latitudeAt = [&](std::uint32_t i) {
    return detail::placeRecord(detail::record<std::uint32_t>(h.byLatitude, i)).latitudeE5 / 1e5;
  };
  // Finds the first place not south of the band; the loop below then walks north until the band
  // ends. A limit of 55.25 km gives half a degree either side. On the 6371 km sphere used for the
  // distances a degree is about 111.2 km, so the band is slightly wide and drops no place within
  // the limit.
  std::uint32_t lo = 0;
  std::uint32_t hi = h.placeCount;
  while (lo < hi) {
    const std::uint32_t mid = lo + (hi - lo) / 2;
    if (latitudeAt(mid) < latitude - band)
      lo = mid + 1;
    else
      hi = mid;
  }
  std::optional<NearPlace> nearest;
  for (std::uint32_t i = lo; i < h.placeCount; ++i) {
    const std::uint32_t place = detail::record<std::uint32_t>(h.byLatitude, i);
    const format::PlaceRecord r = detail::placeRecord(place);
    const double lat = r.latitudeE5 / 1e5;
    if (lat > latitude + band) break;
    const double km = kilometresBetween(latitude, longitude, lat, r.longitudeE5 / 1e5);
    if (km <= withinKilometres && (!nearest || km < nearest->kilometres))
      nearest = NearPlace{placeAt(place), km};
  }
  return nearest;
}

std::string queryFor(const WorldPlace& place) {
  const std::string name(place.asciiName);
  // Compares indices, since findPlace gives the most populous match and a larger namesake may win.
  const auto gives = [&place](const std::string& query) {
    const std::optional<WorldPlace> found = findPlace(query);
    return found && found->index == place.index;
  };
  const std::string region(place.regionCode);
  const std::string country(place.countryCode);
  // A region code of two letters is how people write a state ("Quincy, MA").
  const bool lettered = region.size() == 2 && std::isalpha(static_cast<unsigned char>(region[0])) &&
                        std::isalpha(static_cast<unsigned char>(region[1]));
  // Tried in order, and the first that leads back to this place is returned: for Springfield in
  // Missouri "Springfield, MO", then "Springfield, US", then "Springfield, MO, US". An empty
  // result means that none did.
  std::vector<std::string> tries;
  if (lettered) tries.push_back(name + ", " + region);
  tries.push_back(name + ", " + country);
  if (!region.empty()) tries.push_back(name + ", " + region + ", " + country);
  for (const std::string& query : tries)
    if (gives(query)) return query;
  return {};
}

}  // namespace world
