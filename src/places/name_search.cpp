/*
 * Collects the places that sound like the typed text, then thins them by exact letters until they
 * fit one pick list. Each hit carries its region, area and place indices, from which the area name
 * is looked up again for display.
 */
#include "places/name_search.h"

#include <cstring>

#include "names/sound_code.h"

namespace places {

SearchResult findSoundAlikes(const PlaceDatabase& db, std::string_view typed) {
  SearchResult result;
  const std::string code = names::soundexCode(typed);
  for (int16_t r = 0; r < db.regionCount(); ++r) {
    const Region& region = db.region(r);
    for (int16_t a = 0; a < region.areaCount(); ++a) {
      const Area& area = region.area(a);
      for (int16_t p = 0; p < area.placeCount(); ++p) {
        const char* name = area.place(p).name;
        if (names::soundsLike(name, code))
          result.hits.push_back({name, names::soundexCode(name), r, a, p});
      }
    }
  }

  std::vector<SearchHit>& hits = result.hits;
  const size_t limit = MAX_SEARCH_HITS;
  // Typed text of one character or none gives no position to compare, so its hits go straight to
  // the cut below.
  for (size_t i = 1; i < typed.size() && hits.size() > limit; ++i) {
    std::vector<SearchHit> kept;
    size_t remaining = hits.size();
    size_t j = 0;
    for (; j < hits.size(); ++j) {
      // Stopping here means narrowing never goes below the limit: with 25 hits, the second
      // mismatch brings remaining to 23 and the later hits are kept even if they differ.
      if (remaining <= limit) break;  // the rest stays untested
      const SearchHit& hit = hits[j];
      // Past its end a name has the terminator, which no typed character equals.
      const char c = i < std::strlen(hit.name) ? hit.name[i] : '\0';
      if (c != typed[i]) {
        --remaining;
        continue;
      }
      kept.push_back(hit);
    }
    for (; j < hits.size(); ++j) kept.push_back(hits[j]);
    hits = std::move(kept);
  }
  if (hits.size() > limit) {
    result.more = true;
    // Of 30 hits the first 7 go and the last 23 stay, still in table order.
    hits.erase(hits.begin(), hits.end() - static_cast<std::ptrdiff_t>(limit));
  }
  return result;
}

std::string candidateText(const PlaceDatabase& db, const SearchHit& hit) {
  return std::string(hit.name) + ", " + db.region(hit.regionIndex).area(hit.areaIndex).name;
}

}  // namespace places
